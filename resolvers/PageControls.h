#pragma once
// The few control operations the resolvers need, addressed by layout name (a constant of
// resolvers/ControlNames.h). The app implements them over its widgets; tests over a fake.
// Writing a property raises no event.

#include "text/Text.h"

class PageControls {
  public:
    virtual ~PageControls() = default;

    virtual Text Content(const char* editBox) = 0;
    virtual void SetContent(const char* editBox, const Text& text) = 0;
    virtual void SetDisabled(const char* control, bool disabled) = 0;
    virtual bool IsChecked(const char* radioButton) = 0;
    virtual void SetVisible(const char* control, bool visible) = 0;
    // -1 when no item is current, else 0-based.
    virtual int CurrentItem(const char* comboBox) = 0;
    virtual void SetCurrentItem(const char* comboBox, int item) = 0;
    virtual int ComboItemCount(const char* comboBox) = 0;
    virtual void ComboAddItem(const char* comboBox, const Text& label) = 0;
    virtual void ComboClear(const char* comboBox) = 0;
};
