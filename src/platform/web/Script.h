#pragma once

#include <emscripten/val.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/Handle.h"
#include "platform/Types.h"

/// The way between C++ and the platform's script half in browser/.
namespace platform::script {

using Value = emscripten::val;
using Callback = std::function<void(const Value&)>;

/// A member of the object that browser/start.js hands to the program.
Value service(const char* name);

/// A script function of one argument, which does nothing once the handle is gone. Each call is guarded, and
/// a frame follows it. The script half never calls one from inside a call that the program has made.
struct Function {
    Value value;
    Handle handle;
};
Function function(Callback callback);

/// Calls `done` with the promise's result, or with null when it is rejected.
Handle await(const Value& promise, Callback done);
/// The same for a promise of bytes.
Handle awaitBytes(const Value& promise, std::function<void(std::optional<Bytes>)> done);

/// A window on the program's memory, which the script must copy before its call returns.
Value view(std::string_view bytes);
Value view(const std::vector<std::uint8_t>& bytes);
Bytes toBytes(const Value& byteArray);
/// A script string as valid UTF-8, or nothing for any other value.
std::optional<std::string> toText(const Value& value);
std::vector<std::string> toTexts(const Value& array);
/// From an `ImageData`.
Bitmap toBitmap(const Value& image);
/// From the width, height and data of pixels already premultiplied by alpha.
Bitmap toPremultipliedBitmap(const Value& image);

}  // namespace platform::script
