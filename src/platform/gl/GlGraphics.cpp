/*
 * Draws batches of textured, rounded and masked quads with OpenGL ES 2. `drawFrame` uploads all
 * vertices at once, then picks for each batch a shader program by its number of textures and
 * whether it has a mask. Programs are made when first needed, or ahead of time by `prepareShader`.
 * The object remembers what it has set in GL and skips calls that would change nothing, so other
 * code that changes the same state would mislead it. After a lost context most calls do nothing
 * until `contextRestored` sets everything up again.
 */
#include "platform/gl/GlGraphics.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Pixels.h"

namespace platform {
namespace {

// The unit just after those of a batch's own textures, so the mask doesn't displace any of them.
constexpr GLint MASK_UNIT = Batch::MAX_TEXTURES;

// How one shader input is read from a `Vertex`: the number of values, their type and where they
// start.
struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

// The place in this table is also the attribute's location in every program. Normalized bytes
// reach the shader as 0 to 1, so a colour byte of 255 becomes 1.0; the `mode` bytes keep their
// whole numbers.
constexpr std::array<Attribute, 6> ATTRIBUTES{{
    {"position", 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x)},
    {"uv", 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, u)},
    {"corner", 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, cornerX)},
    {"radius", 1, GL_FLOAT, GL_FALSE, offsetof(Vertex, radius)},
    {"color", 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    {"mode", 2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, slot)},
}};

// Put into both shaders, since the two must declare these alike to link.
constexpr const char* VARYINGS = R"(
varying vec4 vUv, vCorner, vColor;
varying vec3 vMode;
)";

// Positions come in pixels from the top left. In a window of 800 by 600, `pixelToClip` is (2/800,
// -2/600), so (0, 0) goes to (-1, 1), (400, 300) to the centre and (800, 600) to (1, -1).
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position, mode;
attribute vec4 uv, corner, color;
attribute float radius;
uniform vec2 pixelToClip;
void main() {
    vUv = uv;
    vCorner = corner;
    vColor = color;
    vMode = vec3(mode, radius);
    gl_Position = vec4(position * pixelToClip + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// High precision is optional in ES 2 fragment shaders, so a device without it gets medium.
constexpr const char* PRECISION = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

std::string samplerName(std::size_t slot) {
    return "texture" + std::to_string(slot) + "Unit";
}

// Writes a shader for exactly this many textures. ES 2 doesn't promise that a sampler can be
// chosen by a computed index, so a chain of `if` tests does it: with two textures, slot 0 is below
// 0.5 and slot 1 below 1.5. Any higher slot falls through to white, which leaves the vertex colour
// alone.
std::string fragmentShader(std::size_t textureCount, bool masked) {
    std::string samplers = masked ? "uniform sampler2D mask;\n" : "";
    std::string sampling;
    for (std::size_t slot = 0; slot < textureCount; ++slot) {
        samplers += "uniform sampler2D " + samplerName(slot) + ";\n";
        sampling +=
            "if (vMode.x < " + std::to_string(slot) + ".5) texel = texture2D(" + samplerName(slot) + ", vUv.xy); else ";
    }
    // Coverage fades over one pixel at a rounded edge: with radius 10, a distance of 9 gives 1, 10
    // gives 0.5 and 11 gives 0. With radius 0 the first term is 1, so the inside stays full. A
    // second `mode` value of 1 replaces the texel by its alpha, which the vertex colour then
    // tints.
    return PRECISION + (VARYINGS + samplers) + "void main() { vec4 texel;\n" + sampling + R"(texel = vec4(1.0);
    float coverage = clamp(max(vMode.z + 0.5, 1.0) - length(max(abs(vCorner.xy) - vCorner.zw, 0.0)), 0.0, 1.0);
    gl_FragColor = mix(texel, texel.aaaa, vMode.y) * vColor * coverage)" +
           (masked ? " * texture2D(mask, vUv.zw).a; }" : "; }");
}

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // A compile error isn't looked at here; it makes the link fail, and `linkProgram` reports
    // that.
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

GLuint linkProgram(std::size_t textureCount, bool masked) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, std::string(VARYINGS) + VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader(textureCount, masked));
    // Locations take effect at the next link, so they are bound before it. As they are the same in
    // every program, changing programs leaves the attribute pointers valid.
    for (GLuint i = 0; i < ATTRIBUTES.size(); ++i) glBindAttribLocation(program, i, ATTRIBUTES[i].name);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("the graphics driver rejects a shader: ") + log.data());
    }

    // `glUniform1i` sets the program in use. The new one stays in use on return, which `make`
    // records.
    glUseProgram(program);
    for (std::size_t slot = 0; slot < textureCount; ++slot) {
        glUniform1i(glGetUniformLocation(program, samplerName(slot).c_str()), static_cast<GLint>(slot));
    }
    if (masked) glUniform1i(glGetUniformLocation(program, "mask"), MASK_UNIT);
    return program;
}

/// The layout and type that GL takes for a format.
std::pair<GLenum, GLenum> glFormat(PixelFormat format) {
    if (format == PixelFormat::RGB565) return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

/// ES 2 has no base vertex, so each batch points the attributes at its own first quad.
void pointAttributesAt(std::size_t quad) {
    for (GLuint i = 0; i < ATTRIBUTES.size(); ++i) {
        const Attribute& attribute = ATTRIBUTES[i];
        // Four vertices make a quad, so quad 3 starts at vertex 12. With a buffer bound, GL takes
        // this pointer argument as a byte offset.
        const std::uintptr_t offset = quad * 4 * sizeof(Vertex) + attribute.offset;
        glVertexAttribPointer(i, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

}  // namespace

GlGraphics::GlGraphics(LossCheck isContextLost) : _isContextLost(std::move(isContextLost)) {
    setUp();
}

GlGraphics::~GlGraphics() {
    // The names went with the context, so there is nothing left to delete.
    if (_lost) return;
    for (const auto& programs : _programs) {
        for (const Program& program : programs) glDeleteProgram(program.id);
    }
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlGraphics::setUp() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
    glEnable(GL_BLEND);
    // For colours already multiplied by their alpha: the source is added whole and what lies
    // beneath is dimmed by the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);

    // The indices are the same for every frame, so they are made once. Quad 0 gives 0, 1, 2, 2, 1,
    // 3 and quad 1 gives 4, 5, 6, 6, 5, 7. They are 16 bits wide, so `MAX_QUADS` times 4 must not
    // exceed 65,536.
    std::vector<GLushort> indices;
    indices.reserve(Batch::MAX_QUADS * 6);
    for (std::size_t quad = 0; quad < Batch::MAX_QUADS; ++quad) {
        for (const std::size_t corner : {0U, 1U, 2U, 2U, 1U, 3U}) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    // Both buffers stay bound from here on: `drawFrame` fills and draws from them without binding
    // them again.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    for (GLuint i = 0; i < ATTRIBUTES.size(); ++i) glEnableVertexAttribArray(i);
}

// A new context has GL's default state and none of the old objects, so the remembered state and
// names are dropped without deleting anything. This comes before `setUp`, and `restored` goes out
// last, when its listeners can create textures again.
void GlGraphics::contextRestored() {
    _lost = false;
    _programs = {};
    _programInUse = 0;
    _activeUnit = 0;
    _bound = {};
    _viewport = {};
    _scissor = {};
    _pointedAt = {};
    setUp();
    restored.emit();
}

TextureId GlGraphics::createTexture(PixelSize size, PixelFormat format) {
    // 0 stands for no texture, and `upload` and `readTexture` accept it by doing nothing.
    if (_lost) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    bindToChange(texture);
    // GL's default filter expects smaller copies of the image, without which the texture would
    // count as incomplete. ES 2 also asks for clamping where the sides aren't powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto [layout, type] = glFormat(format);
    // Null reserves the room without filling it; the contents are undefined until `upload` writes
    // them. ES 2 wants the same value for the internal and the given layout.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), size.width, size.height, 0, layout, type, nullptr);
    return texture;
}

void GlGraphics::upload(TextureId texture, int x, int y, const Bitmap& bitmap) {
    if (_lost || texture == 0 || bitmap.pixels.empty()) return;
    bindToChange(texture);
    const auto [layout, type] = glFormat(bitmap.format);
    // Rows of two bytes a pixel may end halfway through four.
    if (bitmap.format == PixelFormat::RGB565) glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, layout, type, bitmap.pixels.data());
    if (bitmap.format == PixelFormat::RGB565) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GlGraphics::destroyTexture(TextureId texture) {
    if (_lost) return;
    glDeleteTextures(1, &texture);
    // Deleted, it is bound nowhere, and its name may come back for another.
    std::replace(_bound.begin(), _bound.end(), texture, TextureId{0});
}

std::optional<Bitmap> GlGraphics::readTexture(TextureId texture, PixelSize size) {
    if (_lost || texture == 0 || size.width <= 0 || size.height <= 0) return std::nullopt;
    // A texture is read through a framebuffer of its own; the one that frames are drawn into stays as it was.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::optional<Bitmap> bitmap;
    // A format that the driver can't attach for reading ends here with an empty result.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        bitmap = Bitmap{
            size.width, size.height,
            blankPixels(std::size_t{4} * static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))};
        // Row 0 of a texture's framebuffer is its first row as uploaded: no flip.
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap->pixels.data());
        if (glGetError() != GL_NO_ERROR) bitmap.reset();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glDeleteFramebuffers(1, &reading);
    return bitmap;
}

// Uses whichever unit is active, which saves a call. That may push out a texture that a batch
// uses, but `_bound` knows it, and the next `drawFrame` binds the right one again.
void GlGraphics::bindToChange(TextureId texture) {
    bindTexture(_activeUnit, texture);
}

void GlGraphics::bindTexture(std::size_t unit, TextureId texture) {
    // The active unit may then differ from `unit`. That does no harm in drawing, where samplers
    // name their units, and `bindToChange` asks only for the active one.
    if (_bound[unit] == texture) return;
    if (_activeUnit != unit) glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    _activeUnit = static_cast<unsigned>(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    _bound[unit] = texture;
}

// Makes at most one missing program in each call, so that the slow linking can be spread out. True
// means that one was made; false that none is missing or the context is lost. Programs without a
// mask come first, by rising texture count.
bool GlGraphics::prepareShader() {
    for (std::size_t masked = 0; masked < _programs.size(); ++masked) {
        for (std::size_t count = 0; count < _programs[masked].size(); ++count) {
            Program& program = _programs[masked][count];
            if (program.id == 0) return make(program, count, masked != 0);
        }
    }
    return false;
}

GlGraphics::Program* GlGraphics::programFor(const Batch& batch) {
    const bool masked = batch.mask != 0;
    Program& program = _programs[masked][batch.textureCount];
    if (program.id != 0 || make(program, batch.textureCount, masked)) return &program;
    return nullptr;
}

bool GlGraphics::make(Program& program, std::size_t textureCount, bool masked) {
    // A lost context fails every shader: that is no fault of the shader, and the restore makes them all again.
    const auto lost = [this] {
        // The check is optional. Once a loss is seen, `_lost` holds until `contextRestored`.
        if (_isContextLost && _isContextLost()) _lost = true;
        return _lost;
    };
    if (lost()) return false;
    try {
        program.id = linkProgram(textureCount, masked);
    } catch (const std::runtime_error&) {
        // The context may have gone during linking, so it is asked again before the error is
        // passed on.
        if (lost()) return false;
        throw;
    }
    program.pixelToClip = glGetUniformLocation(program.id, "pixelToClip");
    _programInUse = program.id;
    return true;
}

void GlGraphics::use(Program& program, PixelSize window) {
    if (_programInUse != program.id) glUseProgram(program.id);
    _programInUse = program.id;
    // A uniform belongs to its program, so each program remembers the window size it was last
    // given.
    if (program.window == window) return;
    program.window = window;
    // The minus turns the Y axis over, as pixels count downwards and GL's clip space upwards.
    glUniform2f(program.pixelToClip, 2 / static_cast<float>(window.width), -2 / static_cast<float>(window.height));
}

void GlGraphics::drawFrame(PixelSize window, std::span<const Vertex> vertices, std::span<const Batch> batches) {
    if (_lost) return;
    // Each call costs a page a trip through its bindings, so what stays as it was, from batch to batch and from
    // frame to frame, is not set again. The scissor test stays on, and the clear goes through a scissor of the whole
    // window, which is the last batch's in most frames.
    if (_viewport != window) glViewport(0, 0, window.width, window.height);
    _viewport = window;
    setScissor({0, 0, window.width, window.height}, window);
    glClear(GL_COLOR_BUFFER_BIT);
    if (batches.empty()) return;

    // New data for the same buffer leaves the attributes pointing into it where they did.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
        Program* program = programFor(batch);
        // No program means that the context was lost on the way, so the rest of the frame is
        // dropped.
        if (program == nullptr) return;
        use(*program, window);
        for (std::size_t slot = 0; slot < batch.textureCount; ++slot) bindTexture(slot, batch.textures[slot]);
        if (batch.mask != 0) bindTexture(MASK_UNIT, batch.mask);
        setScissor(batch.scissor, window);
        // The indices reach only the first `MAX_QUADS` quads from where the attributes point. If
        // that were 1000, a batch of 50 at quad 900 would end at 950 and keep base 0, with its
        // first index at 900 * 6 * 2 = 10,800 bytes. A batch of 40 at quad 980 would end at 1020,
        // so the attributes would move to quad 980 and its indices start at 0. No single batch may
        // hold more than `MAX_QUADS`.
        const std::size_t base = batch.firstQuad + batch.quadCount <= Batch::MAX_QUADS ? 0 : batch.firstQuad;
        if (_pointedAt != base) pointAttributesAt(*(_pointedAt = base));
        const std::uintptr_t firstIndex = (batch.firstQuad - base) * 6 * sizeof(GLushort);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndex));
    }
}

void GlGraphics::setScissor(const PixelRect& box, PixelSize window) {
    // GL measures from the bottom: in a window 600 high, a box at y 100 and 50 high starts at 450.
    // The turned box is the one remembered, so a change of window height that moves it is noticed.
    const PixelRect inGl{box.x, window.height - box.y - box.height, box.width, box.height};
    if (_scissor == inGl) return;
    _scissor = inGl;
    glScissor(inGl.x, inGl.y, inGl.width, inGl.height);
}

Bitmap GlGraphics::readPixels(PixelSize window) const {
    const std::ptrdiff_t stride = std::ptrdiff_t{window.width} * 4;
    Bitmap bitmap{window.width, window.height, blankPixels(static_cast<std::size_t>(stride * window.height))};
    glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    // GL's rows run from the bottom.
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * stride; };
    // Rows change places in pairs from the outside in. With 5 rows, 0 swaps with 4 and 1 with 3,
    // while the middle one stays.
    for (int y = 0; y < window.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(window.height - 1 - y));
    return bitmap;
}

}  // namespace platform
