/*
 * Carries calls and data between C++ and the page's scripts. `function` files a callback under a
 * number and gives the script a function made for that number, whose calls come back through
 * `deliver`; releasing the handle removes the entry. `await` builds on this for promises, and the
 * rest converts bytes, text and images.
 */
#include "platform/web/Script.h"

#include <emscripten/bind.h>

#include <map>
#include <memory>

#include "platform/Alpha.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "platform/Window.h"

namespace platform::script {
namespace {

std::map<int, std::shared_ptr<Callback>> callbacks;
// Only counts up, so a late call for a released callback finds no entry rather than a newer
// callback.
int lastId = 0;

void deliver(int id, const Value& argument) {
    const auto found = callbacks.find(id);
    if (found == callbacks.end()) return;
    // The copied pointer keeps the callback alive while it runs, even if it releases its own
    // handle and so its entry in the map.
    guarded([&, callback = found->second] { (*callback)(argument); });
    // Most messages change nothing on screen, and what does asks for a display frame by itself.
    service("frames").call<void>("soon");
}

std::vector<std::uint8_t> toPixels(const Value& byteArray) {
    // Written whole by the script before the vector is made from it, which copies it as one block: see blankPixels.
    const auto size = byteArray["length"].as<std::size_t>();
    const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size]);
    Value(emscripten::typed_memory_view(size, copy.get())).call<void>("set", byteArray);
    return {copy.get(), copy.get() + size};
}

}  // namespace

EMSCRIPTEN_BINDINGS(platform) {
    emscripten::function("deliver", &deliver);
}

Value service(const char* name) {
    return Value::module_property("browser")[name];
}

Function function(Callback callback) {
    const int id = ++lastId;
    callbacks[id] = std::make_shared<Callback>(std::move(callback));
    // Extracted first, since what the callback holds may release other functions as it goes.
    return {service("callbackFor")(id), Handle([id] { const auto released = callbacks.extract(id); })};
}

Handle await(const Value& promise, Callback done) {
    // Emptying `done` frees what it holds as soon as it has run, however long the caller keeps the
    // handle.
    Function settled =
        function([done = std::move(done)](const Value& result) mutable { std::exchange(done, nullptr)(result); });
    service("whenSettled")(promise, settled.value);
    return std::move(settled.handle);
}

Handle awaitBytes(const Value& promise, std::function<void(std::optional<Bytes>)> done) {
    return await(promise, [done = std::move(done)](const Value& bytes) {
        // Null becomes no value, whereas an answer of zero length is still an empty `Bytes`.
        done(bytes.isNull() ? std::nullopt : std::optional(toBytes(bytes)));
    });
}

Value view(std::string_view bytes) {
    return Value(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
}

Value view(const std::vector<std::uint8_t>& bytes) {
    return Value(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

Bytes toBytes(const Value& byteArray) {
    Bytes bytes(byteArray["length"].as<std::size_t>(), '\0');
    // Here the script writes through the view into `bytes`, which must have its full length
    // beforehand, since `set` cannot grow it.
    view(bytes).call<void>("set", byteArray);
    return bytes;
}

std::optional<std::string> toText(const Value& value) {
    if (!value.isString()) return std::nullopt;
    return utf8::repaired(value.as<std::string>());
}

std::vector<std::string> toTexts(const Value& array) {
    std::vector<std::string> texts(array["length"].as<size_t>());
    // An entry that is not a string becomes empty text instead of being skipped, so later entries
    // keep their places, which lists of name and value pairs rely on.
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = toText(array[i]).value_or("");
    return texts;
}

Bitmap toBitmap(const Value& image) {
    Bitmap bitmap = toPremultipliedBitmap(image);
    // An `ImageData` holds straight alpha and the call above copies pixels unchanged, so they are
    // multiplied here.
    premultiply(bitmap.pixels);
    return bitmap;
}

Bitmap toPremultipliedBitmap(const Value& image) {
    return {image["width"].as<int>(), image["height"].as<int>(), toPixels(image["data"])};
}

}  // namespace platform::script
