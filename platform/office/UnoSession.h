#pragma once
// The UNO implementation of the office bridge. It is built into the module vestro-office-uno.so,
// never into the program, and no UNO type shows outside it.

#include <memory>

#include "platform/office/OfficeBridge.h"

namespace plat::office {

class UnoSession : public OfficeBridge {
public:
    UnoSession();
    UnoSession(const UnoSession&) = delete;
    UnoSession& operator=(const UnoSession&) = delete;
    ~UnoSession() override;

    bool Connect(const std::string& pipeName) override;
    bool Connected() const override;
    void Disconnect() override;
    std::string DetectFilter(const std::string& url) override;
    void Convert(const std::string& url, const std::string& importFilter, const std::string& outUrl,
                 const std::string& exportFilter, bool runMacros, bool visible) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat::office
