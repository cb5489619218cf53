/*
 * Keeps a page's state in maps keyed by control name, so resolver routines can run without a
 * window. The routines read and write through the PageControls overrides, while the test plays the
 * user with Type, ChooseServer and ChooseItem and then looks at the outcome through the const
 * getters. Both sides share the same maps under one mutex. That mutex is not recursive, so a
 * method holding it must not call another one that locks.
 */
#include "FakePageControls.h"

#include "resolvers/ControlNames.h"

// No lock is needed here, since no other thread can know the object before it is built.
FakePageControls::FakePageControls() {
    // The 唱吧 page starts with server 1 checked.
    m_checked[main_window::kServer1] = true;
    m_checked[main_window::kServer2] = false;
}

Text FakePageControls::Content(const char* editBox) {
    std::lock_guard lock(m_mutex);
    // operator[] adds an empty entry for a box not seen before, so an unknown name reads as empty
    // text.
    return m_contents[editBox];
}

void FakePageControls::SetContent(const char* editBox, const Text& text) {
    std::lock_guard lock(m_mutex);
    m_contents[editBox] = text;
    // Only this method adds to m_written; Type changes the content alone, so the user's typing
    // never shows up in WrittenTo.
    m_written[editBox].push_back(text);
}

void FakePageControls::SetDisabled(const char* control, bool disabled) {
    std::lock_guard lock(m_mutex);
    m_disabled[control] = disabled;
    m_disabledHistory.emplace_back(control, disabled);
}

bool FakePageControls::IsChecked(const char* radioButton) {
    std::lock_guard lock(m_mutex);
    return m_checked[radioButton];
}

void FakePageControls::SetVisible(const char* control, bool visible) {
    std::lock_guard lock(m_mutex);
    m_visible[control] = visible;
}

int FakePageControls::CurrentItem(const char* comboBox) {
    std::lock_guard lock(m_mutex);
    return m_combos[comboBox].current;
}

void FakePageControls::SetCurrentItem(const char* comboBox, int item) {
    std::lock_guard lock(m_mutex);
    Combo& combo = m_combos[comboBox];
    // With three items 0 to 2 are accepted; 3 or -1 clears the selection to -1. The cast keeps the
    // comparison signed.
    const bool valid = item >= 0 && item < static_cast<int>(combo.items.size());
    combo.current = valid ? item : -1;
}

int FakePageControls::ComboItemCount(const char* comboBox) {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_combos[comboBox].items.size());
}

void FakePageControls::ComboAddItem(const char* comboBox, const Text& label) {
    std::lock_guard lock(m_mutex);
    m_combos[comboBox].items.push_back(label);
}

void FakePageControls::ComboClear(const char* comboBox) {
    std::lock_guard lock(m_mutex);
    // A fresh Combo drops the selection along with the items, so current is -1 again.
    m_combos[comboBox] = Combo{};
}

void FakePageControls::Type(const std::string& editBox, const Text& text) {
    std::lock_guard lock(m_mutex);
    m_contents[editBox] = text;
}

void FakePageControls::ChooseServer(int server) {
    std::lock_guard lock(m_mutex);
    // Any number other than 1 or 2 leaves both buttons unchecked.
    m_checked[main_window::kServer1] = server == 1;
    m_checked[main_window::kServer2] = server == 2;
}

void FakePageControls::ChooseItem(const std::string& comboBox, int item) {
    // SetCurrentItem takes the lock and does the range check; locking here as well would lock the
    // same mutex twice.
    SetCurrentItem(comboBox.c_str(), item);
}

bool FakePageControls::Disabled(const std::string& control) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_disabled.find(control);
    return it != m_disabled.end() && it->second;
}

bool FakePageControls::Visible(const std::string& control) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_visible.find(control);
    // A control that SetVisible never touched counts as visible, whereas Disabled and Checked
    // answer false for an unknown name.
    return it == m_visible.end() || it->second;
}

bool FakePageControls::Checked(const std::string& radioButton) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_checked.find(radioButton);
    return it != m_checked.end() && it->second;
}

Text FakePageControls::Shown(const std::string& editBox) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_contents.find(editBox);
    return it == m_contents.end() ? Text() : it->second;
}

std::vector<Text> FakePageControls::Items(const std::string& comboBox) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_combos.find(comboBox);
    return it == m_combos.end() ? std::vector<Text>() : it->second.items;
}

int FakePageControls::Current(const std::string& comboBox) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_combos.find(comboBox);
    return it == m_combos.end() ? -1 : it->second.current;
}

std::vector<std::pair<std::string, bool>> FakePageControls::DisabledHistory() const {
    std::lock_guard lock(m_mutex);
    return m_disabledHistory;
}

std::vector<Text> FakePageControls::WrittenTo(const std::string& editBox) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_written.find(editBox);
    return it == m_written.end() ? std::vector<Text>() : it->second;
}
