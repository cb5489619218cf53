#pragma once
// PageControls over plain maps, recording what the routines did. Guarded by a mutex so that a
// test server's handler can look at the page while a routine waits for its answer.

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "resolvers/PageControls.h"

class FakePageControls : public PageControls {
  public:
    FakePageControls();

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

    // The test's side: what a user would do, and what the page shows.
    void Type(const std::string& editBox, const Text& text);
    void ChooseServer(int server);  // 1 or 2: the radio group of the 唱吧 page
    void ChooseItem(const std::string& comboBox, int item);
    bool Disabled(const std::string& control) const;
    bool Visible(const std::string& control) const;
    bool Checked(const std::string& radioButton) const;
    Text Shown(const std::string& editBox) const;
    std::vector<Text> Items(const std::string& comboBox) const;
    int Current(const std::string& comboBox) const;
    // Every SetDisabled call, in order.
    std::vector<std::pair<std::string, bool>> DisabledHistory() const;
    // Every text written into the box by the routines, in order.
    std::vector<Text> WrittenTo(const std::string& editBox) const;

  private:
    struct Combo {
        std::vector<Text> items;
        int current = -1;
    };

    mutable std::mutex m_mutex;
    std::map<std::string, Text> m_contents;
    std::map<std::string, std::vector<Text>> m_written;
    std::map<std::string, bool> m_disabled;
    std::map<std::string, bool> m_visible;
    std::map<std::string, bool> m_checked;
    std::map<std::string, Combo> m_combos;
    std::vector<std::pair<std::string, bool>> m_disabledHistory;
};
