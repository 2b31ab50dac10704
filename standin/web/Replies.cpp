/*
 * Holds the small helpers that the web routes answer with: `setting` looks a text up in the
 * embedded settings, `jsonReply` serialises a value, and `sitePage` echoes the path and fields
 * asked for.
 */
#include "standin/web/Replies.h"

#include <nlohmann/json.hpp>

#include "platform/Url.h"
#include "standin/Embedded.h"

namespace standin {
namespace {

constexpr const char* PAGE_OPENING = R"(<!DOCTYPE html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Brindel's stand-in</title>
<body style="margin: 20vh 24px; background: #1a0e08; color: #f6ead0; font: 18px/1.5 sans-serif; text-align: center">
<h1 style="color: #d9ab55">You have followed a link out of the game</h1>
<p>This page stands in for an outside site while you play on your own machine.</p>
<p><code>)";

// Escapes what could open a tag or an entity. Quotes stay, so the result fits between tags, not in
// an attribute.
std::string asHtml(std::string_view text) {
    std::string html;
    for (const char c : text) html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return html;
}

}  // namespace

std::string setting(const char* key) {
    // Parsed on the first call and shared from then on. A key that is absent gives an empty text.
    static const auto settings = nlohmann::json::parse(embeddedFile("settings.json"));
    return settings.value(key, "");
}

WebResponse jsonReply(const nlohmann::json& value, int status) {
    return {status, "application/json", value.dump()};
}

WebResponse sitePage(const WebRequest& request) {
    // The fields include those of a posted body, so these show up in the query too.
    const std::string query = request.fields.empty() ? "" : '?' + platform::url::encodeForm(request.fields);
    return {.contentType = "text/html; charset=utf-8",
            .body = PAGE_OPENING + asHtml(request.path + query) + "</code></p>\n"};
}

}  // namespace standin
