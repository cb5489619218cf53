#pragma once
// A page of one input box and one result box, for benchmarks of the one-request fetches:
// every input box reads address, every written box lands in Result().

#include "resolvers/PageControls.h"

class BoxPage : public PageControls {
public:
    explicit BoxPage(Text address) : m_address(std::move(address)) {}
    Text Content(const char*) override { return m_address; }
    void SetContent(const char*, const Text& text) override { m_result = text; }
    void SetDisabled(const char*, bool) override {}
    bool IsChecked(const char*) override { return false; }
    void SetVisible(const char*, bool) override {}
    int CurrentItem(const char*) override { return -1; }
    void SetCurrentItem(const char*, int) override {}
    int ComboItemCount(const char*) override { return 0; }
    void ComboAddItem(const char*, const Text&) override {}
    void ComboClear(const char*) override {}
    const Text& Result() const { return m_result; }

private:
    Text m_address;
    Text m_result;
};
