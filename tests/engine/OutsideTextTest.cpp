/*
 * Feeds the UTF-8, URL and path helpers with good and broken text and compares the results with
 * tables of expected ones. Each message names the input, so a failing row can be told from the
 * rest.
 */
#include <gtest/gtest.h>

#include "platform/Storage.h"
#include "platform/Url.h"
#include "platform/Utf8.h"

namespace {

using namespace platform;

TEST(OutsideText, BadUtf8IsRepairedAndCharactersAreNeverSplit) {
    const struct {
        std::string_view given, repaired;
    } cases[] = {
        {"ğЖم🎲", "ğЖم🎲"},
        {"a\xE2\x82", "a\uFFFD"},        // cut short
        {"\x80\x80z", "\uFFFDz"},        // continuations without a start
        {"\xC0\xAF/", "\uFFFD/"},        // an overlong "/"
        {"\xED\xA0\x80!", "\uFFFD!"},    // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD"},  // beyond the last code point
    };
    // A broken sequence gives one U+FFFD, not one a byte: the surrogate's three bytes become a
    // single mark.
    for (const auto& each : cases) EXPECT_EQ(utf8::repaired(each.given), each.repaired) << each.given;

    const std::string_view name = "Şükrü🎲Ali";
    // Characters are counted, not bytes: 5 + 1 + 3.
    EXPECT_EQ(utf8::length(name), 9U);
    EXPECT_EQ(utf8::prefix(name, 6), "Şükrü🎲");
    EXPECT_EQ(utf8::prefix(name, 100), name);
    // Positions are in bytes: previous() steps back over the whole emoji, and next() passes the
    // two bytes of Ş.
    EXPECT_EQ(utf8::previous(name, name.find("Ali")), name.find("🎲"));
    EXPECT_EQ(utf8::next(name, 0), 2U);
}

TEST(OutsideText, PercentEscapesAreUndoneOnlyWhereTheyAreSound) {
    const struct {
        std::string_view given, decoded;
    } cases[] = {
        {"Ali%20Veli", "Ali Veli"}, {"%C5%9Fe%C5%9F", "şeş"}, {"100%", "100%"}, {"%4", "%4"},
        {"%zz%-1%+1", "%zz%-1%+1"}, {"%FF", "\uFFFD"},        {"a+b", "a+b"},   {"%00x", std::string_view("\0x", 2)},
    };
    for (const auto& each : cases) EXPECT_EQ(url::decode(each.given), each.decoded) << each.given;

    // An escaped slash stays escaped, since undoing it would add a separator to the address.
    EXPECT_EQ(url::decodeWhole("a%2Fb%20c"), "a%2Fb c");
    // Pairs are split before escapes are undone, so %26%3D can't act as separators. The empty pair
    // is dropped, and x gets an empty value.
    EXPECT_EQ(url::decodeForm("name=Ali+Veli&&x&pass=%26%3D"),
              (Fields{{"name", "Ali Veli"}, {"x", ""}, {"pass", "&="}}));
    const std::string awkward = "a b&c=d/ş+%";
    EXPECT_EQ(url::decode(url::encode(awkward)), awkward);
    EXPECT_EQ(url::encodeWhole("http://h/a b?q=ş#top"), "http://h/a%20b?q=%C5%9F#top");
}

TEST(OutsideText, OnlyWebAddressesAndPlainPathsAreAccepted) {
    for (const std::string_view address : {"http://h", "HTTPS://h.example/a?b=c", "http://127.0.0.1:9900/x"}) {
        EXPECT_TRUE(url::isWebAddress(address)) << address;
    }
    for (const std::string_view address :
         {"", "http://", "http:///etc/passwd", "file:///etc/passwd", "ftp://h/", "javascript:alert(1)", "//h/x",
          "http://h/a b", "http://h/\n", " http://h", "httpx://h"}) {
        EXPECT_FALSE(url::isWebAddress(address)) << address;
    }

    for (const std::string_view path : {"a", "skins/oak.png", "2x/media/layout/Popup.xml"}) {
        EXPECT_TRUE(staysInFolder(path)) << path;
    }
    // The list's type is spelled out because literals and a string_view, needed to carry the zero
    // byte, don't deduce to one type.
    for (const std::string_view path : std::initializer_list<std::string_view>{
             "", "/etc/passwd", "../x", "a/../../x", "a//b", "a/", "./a", "a/.", "a\\b", std::string_view("a\0b", 3)}) {
        EXPECT_FALSE(staysInFolder(path)) << path;
    }
}

}  // namespace
