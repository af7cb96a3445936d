#include "quenvixw/win32/win32_account_queries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/win32/unique_handle.h"
#include "common/win32/wide.h"
#include "common/win32/windows_headers.h"

namespace quenvix {
namespace {

constexpr wchar_t kWinlogon[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
constexpr wchar_t kValue[] = L"DefaultDomainName";

struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

std::vector<BYTE> BytesOf(std::u16string_view text, bool withNul = true) {
    const auto* first = reinterpret_cast<const BYTE*>(text.data());
    std::vector<BYTE> bytes(first, first + text.size() * sizeof(char16_t));
    if (withNul) bytes.insert(bytes.end(), sizeof(char16_t), 0);
    return bytes;
}

// Sets DefaultDomainName in this Wine prefix for one test and puts back what was there.
class DefaultLogonDomainTest : public ::testing::Test {
protected:
    void SetUp() override {
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kWinlogon, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                                  key_.Put(), &disposition),
                  ERROR_SUCCESS);
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_.Get(), kValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            RawValue saved{type, std::vector<BYTE>(size)};
            ASSERT_EQ(RegQueryValueExW(key_.Get(), kValue, nullptr, &type, saved.bytes.data(), &size), ERROR_SUCCESS);
            saved_ = std::move(saved);
        }
    }
    void TearDown() override {
        if (!key_) return;
        if (saved_)
            Set(saved_->type, saved_->bytes);
        else
            Remove();
    }

    void Set(DWORD type, const std::vector<BYTE>& bytes) {
        ASSERT_EQ(RegSetValueExW(key_.Get(), kValue, 0, type, bytes.data(), static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }
    void SetText(std::u16string_view text) { Set(REG_SZ, BytesOf(text)); }
    void Remove() { RegDeleteValueW(key_.Get(), kValue); }

private:
    RegistryKey key_;
    std::optional<RawValue> saved_;
};

TEST_F(DefaultLogonDomainTest, AbsentValueIsEmpty) {
    Remove();
    EXPECT_EQ(Win32AccountQueries().DefaultLogonDomain(), u"");
}

TEST_F(DefaultLogonDomainTest, SeesAChangeBetweenTwoCalls) {
    SetText(u"LAB");
    EXPECT_EQ(Win32AccountQueries().DefaultLogonDomain(), u"LAB");
    SetText(u"営業部");
    EXPECT_EQ(Win32AccountQueries().DefaultLogonDomain(), u"営業部");
    Remove();
    EXPECT_EQ(Win32AccountQueries().DefaultLogonDomain(), u"");
}

struct StoredValue {
    const char* name;
    DWORD type;
    std::vector<BYTE> bytes;
    std::u16string expected;
};

class DefaultLogonDomainValueTest : public DefaultLogonDomainTest, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(DefaultLogonDomainValueTest, ReadsTheValueAsText) {
    Set(GetParam().type, GetParam().bytes);
    EXPECT_EQ(Win32AccountQueries().DefaultLogonDomain(), GetParam().expected);
}

std::vector<BYTE> DwordBytes(std::uint32_t value) {
    return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
            static_cast<BYTE>(value >> 24)};
}

const std::u16string k255(255, u'd');
const std::u16string k256(256, u'd');
const std::u16string k300(300, u'd');

INSTANTIATE_TEST_SUITE_P(
    Values, DefaultLogonDomainValueTest,
    ::testing::Values(StoredValue{"Empty", REG_SZ, BytesOf(u""), u""},
                      StoredValue{"OrdinaryName", REG_SZ, BytesOf(u"LAB"), u"LAB"},
                      StoredValue{"KeepsCaseAndBlanks", REG_SZ, BytesOf(u" Lab\t"), u" Lab\t"},
                      StoredValue{"JapaneseName", REG_SZ, BytesOf(u"開発部ドメイン"), u"開発部ドメイン"},
                      StoredValue{"StoredWithoutNul", REG_SZ, BytesOf(u"LAB", false), u"LAB"},
                      // 255 units and the NUL fill the 256-unit buffer exactly.
                      StoredValue{"LongestThatFits", REG_SZ, BytesOf(k255), k255},
                      StoredValue{"OneUnitTooLong", REG_SZ, BytesOf(k256), u""},
                      StoredValue{"ThreeHundredUnits", REG_SZ, BytesOf(k300), u""},
                      StoredValue{"FullBufferWithoutNul", REG_BINARY, BytesOf(k256, false), k256},
                      StoredValue{"ExpandableNotExpanded", REG_EXPAND_SZ, BytesOf(u"%USERDOMAIN%"), u"%USERDOMAIN%"},
                      StoredValue{"MultiStringUpToFirstNul", REG_MULTI_SZ, BytesOf(std::u16string(u"ONE\0TWO\0", 8)),
                                  u"ONE"},
                      StoredValue{"BinaryCutAtFirstNul", REG_BINARY, {'L', 0, 'A', 0, 0, 0, 'X', 0}, u"LA"},
                      StoredValue{"BinaryOddLength", REG_BINARY, {'A', 0, 'B'}, u"AB"},
                      StoredValue{"DwordReadAsText", REG_DWORD, DwordBytes(0x00420041u), u"AB"},
                      StoredValue{"DwordZero", REG_DWORD, DwordBytes(0), u""}),
    [](const ::testing::TestParamInfo<StoredValue>& value) { return std::string(value.param.name); });

}  // namespace
}  // namespace quenvix
