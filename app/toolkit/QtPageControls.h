#pragma once
// The resolvers' control operations over one window's widgets, found by layout name in a map
// made once, after the window is built. The resolvers' texts (GB18030) cross into QString here.
// Writes raise no event.

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>

#include "app/toolkit/FindControl.h"
#include "resolvers/PageControls.h"

class QtPageControls : public PageControls {
  public:
    // Over the controls a window was built with (never those of a dialog opened over it).
    explicit QtPageControls(const ControlIndex& controls);

    Text Content(const char* editBox) override;
    void SetContent(const char* editBox, const Text& text) override;
    void SetDisabled(const char* control, bool disabled) override;
    bool IsChecked(const char* radioButton) override;
    void SetVisible(const char* control, bool visible) override;
    int CurrentItem(const char* comboBox) override;
    void SetCurrentItem(const char* comboBox, int item) override;
    int ComboItemCount(const char* comboBox) override;
    void ComboAddItem(const char* comboBox, const Text& label) override;
    void ComboClear(const char* comboBox) override;

    // Captions of labels and buttons.
    Text Caption(const char* control);
    void SetCaption(const char* control, const Text& text);

  private:
    QWidget* Find(const char* name) const;

    std::map<std::string, QPointer<QWidget>, std::less<>> m_controls;
};
