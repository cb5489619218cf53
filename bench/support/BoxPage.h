#pragma once
// The least page a fetch runs on, for benchmarks: every input box reads address, every written
// box lands in Result(), one combo box keeps its items, and server 1 is checked.

#include "resolvers/PageControls.h"

class BoxPage : public PageControls {
  public:
    explicit BoxPage(Text address) : m_address(std::move(address)) {}
    Text Content(const char*) override { return m_address; }
    void SetContent(const char*, const Text& text) override { m_result = text; }
    void SetDisabled(const char*, bool) override {}
    bool IsChecked(const char*) override { return true; }
    void SetVisible(const char*, bool) override {}
    int CurrentItem(const char*) override { return m_current; }
    void SetCurrentItem(const char*, int item) override { m_current = item; }
    int ComboItemCount(const char*) override { return m_items; }
    void ComboAddItem(const char*, const Text&) override { ++m_items; }
    void ComboClear(const char*) override { m_items = 0, m_current = -1; }
    const Text& Result() const { return m_result; }

  private:
    Text m_address;
    Text m_result;
    int m_items = 0;
    int m_current = -1;
};
