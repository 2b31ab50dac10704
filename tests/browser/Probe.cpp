// A tiny program on the real browser platform and the real engine. It shows a picture and a button, and lends
// each service to the page: `brindel.NAME(...)` starts a request, and `report(NAME, ...)` gets its result.

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Quad.h"
#include "engine/TextField.h"
#include "platform/ByteStream.h"
#include "platform/Http.h"
#include "platform/ImageCodec.h"
#include "platform/PageBridge.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/TextInput.h"
#include "platform/TextRasterizer.h"
#include "platform/Window.h"
#include "platform/web/WebPlatform.h"

namespace {

using namespace platform;
using Arguments = PageBridge::Arguments;

// Reported where an optional result is absent, so that the page can tell that from an empty text.
const std::string NOTHING = "(nothing)";
constexpr engine::Color RED = 0xFF0000;
constexpr engine::Color GREEN = 0x00FF00;
/// The signature and the chunk that gives the size.
constexpr size_t PNG_HEADER_SIZE = 33;

// The callbacks capture `this` and may run long after the call that set them up, so the probe must
// stay at one address while its handles live; `main` therefore makes it as a shared object.
class Probe {
public:
    Probe() {
        buildScene();
        lendPage();
        lendNetwork();
        lendStorage();
        lendText();
        lendCodecs();
        keep(_platform.window().frame.connect([this] { ++_frames; }));
        lend("frames", [this](const Arguments&) { report({"frames", std::to_string(_frames)}); });
        // Comes last, so every request is already lent when "ready" is reported. Shares below 1
        // are ignored.
        keep(_platform.bundle().watchDownload([this](float share) {
            if (share == 1) report({"ready"});
        }));
    }

private:
    // Handles are only ever added, so each subscription and each finished request keeps its entry
    // until the probe goes.
    void keep(Handle handle) { _handles.push_back(std::move(handle)); }
    // The first element names the answer and the rest are its values, all as text.
    void report(const Arguments& result) { _page.call("report", result); }
    void lend(const std::string& name, std::function<void(const Arguments&)> request) {
        keep(_page.addCallback(name, std::move(request)));
    }

    /// A red button of 100 x 100 pixels in the corner, and beside it a blue picture that has been through the codecs.
    /// "cover" covers the picture.
    void buildScene() {
        // The tap handler holds a reference to the quad, which therefore has to outlive the
        // handler.
        auto& button = _engine.scene().add<engine::Quad>(100, 100, RED);
        keep(button.onTap([this, &button] {
            button.setColor(GREEN);
            report({"tapped"});
        }));
        // One opaque blue pixel is encoded as PNG, decoded into a texture and then stretched to
        // 100 x 100 at x = 100, right beside the button. The second step starts inside the first
        // one's callback, so the picture appears some time after the constructor has returned.
        keep(_platform.images().encodePng({1, 1, {0, 0, 255, 255}}, [this](std::optional<Bytes> png) {
            keep(engine::Texture::decode(png.value(), [this](const engine::Texture& texture) {
                auto& picture = _engine.scene().add<engine::Image>(texture);
                picture.setSize(100, 100);
                picture.setX(100);
                // Null until both codec steps have answered, so "cover" has a mask only from then
                // on.
                _picture = &picture;
            }));
        }));
        // A green square over the picture, shown through it: the first thing that the probe draws with a mask.
        lend("cover", [this](const Arguments&) {
            auto& cover = _engine.scene().add<engine::Quad>(100, 100, GREEN);
            cover.setX(100);
            cover.setMask(_picture);
            report({"cover"});
        });
    }

    /// "decode" takes a file's text, "picture" for a picture of 2 x 1 pixels or "cut picture" for the start of one,
    /// and a name for its answer, which is the size decoded.
    void lendCodecs() {
        lend("decode", [this](const Arguments& in) {
            // The answer's name is copied, because the result can come after the arguments are
            // gone.
            const auto decode = [this, answer = in.at(1)](const Bytes& file) {
                keep(_platform.images().decode(file, [this, answer](const std::optional<Bitmap>& bitmap) {
                    report({answer,
                            bitmap ? std::to_string(bitmap->width) + "x" + std::to_string(bitmap->height) : NOTHING});
                }));
            };
            // Matches both "picture" and "cut picture". Any other text is itself taken as the
            // bytes of the file.
            if (!in.at(0).ends_with("picture")) return decode(in.at(0));
            // A cut picture keeps its header, which is read before the picture goes to the browser's decoder.
            const size_t kept = in.at(0) == "picture" ? std::string::npos : PNG_HEADER_SIZE;
            // Two pixels of four bytes make the 8 bytes. "picture" keeps the whole PNG, since
            // `npos` cuts nothing; "cut picture" keeps 33 bytes, the 8 of the signature and the 25
            // of the header chunk, and so has a size but no pixels.
            keep(_platform.images().encodePng(
                {2, 1, std::vector<std::uint8_t>(8, 0x7f)},
                [decode, kept](std::optional<Bytes> png) { decode(png->substr(0, kept)); }));
        });
    }

    void lendPage() {
        lend("parameter", [this](const Arguments& in) { report({"parameter", _page.parameters().at(in.at(0))}); });
        // The first argument names the page's function and the others are passed on: "call" with
        // "f", "1", "2" calls f with "1" and "2".
        lend("call", [this](const Arguments& in) {
            report({"call", _page.call(in.at(0), {in.begin() + 1, in.end()}).value_or(NOTHING)});
        });
        lend("run", [this](const Arguments& in) { report({"run", _page.runScript(in.at(0)).value_or(NOTHING)}); });
    }

    void lendNetwork() {
        // Copied into each callback that uses it, since those outlive this method. The answer is
        // the request's name, the status and the body.
        const auto send = [this](const std::string& name, HttpRequest request) {
            keep(_platform.http().send(std::move(request), [this, name](const HttpResponse& response) {
                report({name, std::to_string(response.status), response.body});
            }));
        };
        // Takes the address, the time limit and the size limit; both limits arrive as text and
        // must parse as numbers.
        lend("get", [send](const Arguments& in) {
            send("get", {.url = in.at(0), .timeLimit = std::stod(in.at(1)), .sizeLimit = std::stoul(in.at(2))});
        });
        lend("upload", [send](const Arguments& in) {
            send("upload",
                 {in.at(0), HttpRequest::Method::POST, {{"to", "a&b"}}, {{"photo", "wall.png", "image/png", "PNG"}}});
        });
        // Echoes whatever arrives until the connection closes, and only then reports. `received`
        // writes through `_stream`, which is set once `connect` has returned.
        lend("stream", [this](const Arguments& in) {
            _stream = _platform.network().connect(
                {.webSocketUrl = in.at(0)}, {.received = [this](std::string_view bytes) { _stream->write(bytes); },
                                             .closed =
                                                 [this] {
                                                     _stream.reset();
                                                     report({"stream"});
                                                 }});
            // The length is given because the first byte is zero, which would otherwise end the
            // text at once. 0xFF never occurs in UTF-8, so the pair also shows whether bytes pass
            // unchanged.
            _stream->write({"\0\xFF", 2});
        });
    }

    void lendStorage() {
        // Puts the same text under the same name in both the storage and the options. The answer
        // tells only how the options fared.
        lend("store", [this](const Arguments& in) {
            _platform.storage().write(in.at(0), in.at(1));
            report({"store", _platform.options().set(in.at(0), in.at(1)) ? "kept" : NOTHING});
        });
        // Reads back both places that "store" fills: first the file, then the option, which is
        // looked up when the file's answer comes.
        lend("load", [this](const Arguments& in) {
            keep(_platform.storage().read(in.at(0), [this, name = in.at(0)](const std::optional<Bytes>& file) {
                report({"load", file.value_or(NOTHING), _platform.options().get(name).value_or(NOTHING)});
            }));
        });
    }

    void lendText() {
        lend("measure", [this](const Arguments& in) {
            // The third argument is a number given as text.
            const TextMetrics metrics = _platform.text().measure({in.at(0), in.at(1), 40, std::stof(in.at(2))});
            report({"measure", std::to_string(metrics.width), std::to_string(metrics.lines),
                    metrics.wordBroken ? "split" : ""});
        });
        // Each request adds another field and leaves the earlier ones. At y = 100 it starts just
        // below the button and the picture.
        lend("write", [this](const Arguments& in) {
            const engine::TextStyle style{.font = std::string(face::BOLD), .size = 200, .color = GREEN};
            _engine.scene().add<engine::TextField>(engine::Size{400, 300}, in.at(0), style).setY(100);
            report({"write"});
        });
        lend("edit", [this](const Arguments&) {
            // `submitted` brings no text of its own, so `changed` keeps the latest one in `_typed`
            // for it.
            keep(_platform.textInput().begin({.box = {0, 400, 300, 40}, .face = std::string(face::SEMI_BOLD)},
                                             {.changed = [this](const std::string& text, size_t) { _typed = text; },
                                              .submitted =
                                                  [this] {
                                                      report({"submitted", _typed});
                                                  },
                                              .ended = [this] { report({"ended"}); }}));
            report({"edit"});
        });
    }

    // Members are initialised in this order: the page and the engine both need the platform first.
    Platform& _platform = current();
    PageBridge& _page = *_platform.page();
    engine::Engine _engine{_platform};
    std::unique_ptr<ByteStream> _stream;
    engine::Image* _picture = nullptr;
    std::string _typed;
    int _frames = 0;
    // Declared last and so destroyed first, while the engine and the other members that the
    // callbacks use still exist.
    std::vector<Handle> _handles;
};

}  // namespace

int main() {
    runInBrowser([](std::string_view) { return std::make_shared<Probe>(); });
}
