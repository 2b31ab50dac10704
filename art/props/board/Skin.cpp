/*
 * Keeps the look of each board as one row of a constant table, and hands the whole table out by
 * reference. A row holds only data: grains with their two colours, a metal, a point shape, a trim,
 * an emblem name and two checker styles. Nothing is drawn or checked here, so a wrong number shows
 * up only in the pictures made from it. Palette entries shared by several rows are named constants
 * above the table; the rest are written in place as 0xRRGGBB, which the implicit Colour
 * constructor turns into opaque colours.
 */
#include "props/board/Skin.h"

namespace art::props {
namespace {

using enum Grain;
using enum PointShape;
using enum Trim;

// Used as the metal of more than one skin, so a change here recolours each of them; to alter a
// single board, put a number in its own row instead. The conversion happens at compile time: 0xec,
// 0xc6 and 0x70 become about 0.93, 0.78 and 0.44 with an alpha of 1.
constexpr Colour BRASS = 0xecc670;
// The cool counterpart, shared in the same way by the skins with black, steel or stone frames.
// Rows that name neither metal carry their own colour.
constexpr Colour SILVER = 0xdce0e8;
// The inner braces are the body, in the order grain, dark, light; the last number is the inlay.
// Both ends of the grain are plain Colours, so swapping them still compiles and merely reverses
// the grain. The inlay is darker than the body, which lets the ring and emblem stand out on pale
// wood.
constexpr CheckerStyle IVORY{{WOOD, 0xe9d8b4, 0xfffaea}, 0xb98a3c};
// Here the contrast runs the other way, with a bright inlay on a nearly black body. It is often
// paired with IVORY, but the two are independent: the last skin takes IVORY for one side and a
// green lacquer for the other.
constexpr CheckerStyle EBONY{{WOOD, 0x120b09, 0x382620}, 0xe0b45c};

}  // namespace

// The table is built on the first call and then shared, so the reference stays valid until the
// program shuts down, and the strings and vector need no start-up order between source files. Keep
// the default row first and add new ones after it. The designated initialisers must follow the
// order of the fields in Skin. A field left out is not an error: `metal` would become transparent,
// `shape` SPEAR and `weave` 0. In `points` the two outer braces belong to std::array, and the
// third opens the first of its two materials. Weaves here run from 0 to 0.2.
const std::vector<Skin>& skins() {
    // clang-format off
    static const std::vector<Skin> ALL{
        {.name = "Default", .frame = {WOOD, 0x2c140a, 0x7a4524}, .field = {BURL, 0xa9682e, 0xf0c682},
         .points = {{{LACQUER, 0x0b5560, 0x1a8a8c}, {WOOD, 0x5c1a10, 0xb04a28}}}, .lining = {FELT, 0x08343c, 0x11565e},
         .metal = BRASS, .shape = OGEE, .trim = MOSAIC, .emblem = "Rosette", .weave = 0,
         .mine = IVORY, .opponents = EBONY},
        {.name = "Fangrun", .frame = {LACQUER, 0x150a28, 0x2e1852}, .field = {FELT, 0x3a2266, 0x54348a},
         .points = {{{LACQUER, 0x9a1f66, 0xd8408e}, {LACQUER, 0x1c1038, 0x30205a}}}, .lining = {FELT, 0x140a28, 0x28164a},
         .metal = 0x9af0d8, .shape = LANCET, .trim = STRIPE, .emblem = "Bat", .weave = 0.06,
         .mine = {{MARBLE, 0xb8b0d8, 0xfbf8ff}, 0x7a3fc0}, .opponents = {{LACQUER, 0x2a9a3c, 0x52cc52}, 0x0e3a1a}},
        {.name = "Besiktas", .frame = {LACQUER, 0x0c0c0e, 0x26262a}, .field = {FELT, 0xc8cad0, 0xe6e8ec},
         .points = {{{LACQUER, 0x050506, 0x161619}, {MARBLE, 0x7a7c84, 0x9c9ea6}}}, .lining = {FELT, 0x16161a, 0x2c2c32},
         .metal = SILVER, .shape = SPEAR, .trim = STRIPE, .emblem = "Rosette", .weave = 0,
         .mine = {{LACQUER, 0xeeeeee, 0xffffff}, 0x8c8e96}, .opponents = {{LACQUER, 0x0c0c0e, 0x222226}, 0xa8aab2}},
        {.name = "Fenerbahce", .frame = {LACQUER, 0x0a1a4a, 0x16307a}, .field = {FELT, 0x94aad4, 0xb8c8e8},
         .points = {{{LACQUER, 0xa88418, 0xc49e28}, {LACQUER, 0x2c58b8, 0x4070d4}}}, .lining = {FELT, 0x1c3c88, 0x2c52a8},
         .metal = 0xf8dc48, .shape = SPEAR, .trim = STRIPE, .emblem = "Rosette", .weave = 0,
         .mine = {{LACQUER, 0xfbd820, 0xffee60}, 0x14286a}, .opponents = {{LACQUER, 0x0a1648, 0x16286e}, 0xfbe040}},
        {.name = "Galatasaray", .frame = {LACQUER, 0x5c0a18, 0x921828}, .field = {FELT, 0xd8b47c, 0xf0d6a2},
         .points = {{{LACQUER, 0xc02430, 0xe03c40}, {LACQUER, 0xd06c10, 0xe48420}}}, .lining = {FELT, 0x9c1c24, 0xbc2c30},
         .metal = 0xfbbc30, .shape = SPEAR, .trim = STRIPE, .emblem = "Rosette", .weave = 0,
         .mine = {{LACQUER, 0xffd62c, 0xffec70}, 0xa0182a}, .opponents = {{LACQUER, 0x500816, 0x741020}, 0xffc838}},
        {.name = "Trabzonspor", .frame = {LACQUER, 0x460c22, 0x741a38}, .field = {FELT, 0xc8bca8, 0xe8dfd0},
         .points = {{{LACQUER, 0x9c3054, 0xb84868}, {LACQUER, 0x1c64a4, 0x307cc0}}}, .lining = {FELT, 0x12406a, 0x1e5c90},
         .metal = 0x9cd4f8, .shape = SPEAR, .trim = STRIPE, .emblem = "Rosette", .weave = 0,
         .mine = {{LACQUER, 0x78c8f8, 0xb0e4ff}, 0x701634}, .opponents = {{LACQUER, 0x480a20, 0x6c1430}, 0x90d0fa}},
        {.name = "Metal", .frame = {BRUSHED, 0x30363e, 0x8a949e}, .field = {BRUSHED, 0x6c7680, 0xc0c8d0},
         .points = {{{BRUSHED, 0x344860, 0x6480a0}, {BRUSHED, 0x8a4a24, 0xdc9058}}}, .lining = {FELT, 0x181c22, 0x30363e},
         .metal = SILVER, .shape = SPEAR, .trim = RIVETS, .emblem = "Cog", .weave = 0,
         .mine = {{BRUSHED, 0xd0d6de, 0xffffff}, 0x50708c}, .opponents = {{BRUSHED, 0x101418, 0x3a424c}, 0xe89858}},
        {.name = "Bamboo", .frame = {CANE, 0x4a3410, 0xc8a048}, .field = {CANE, 0xa88c48, 0xe8d69a},
         .points = {{{WOOD, 0x2e5a1c, 0x68a03c}, {WOOD, 0x70421a, 0xb47c38}}}, .lining = {FELT, 0x1e3c14, 0x345c22},
         .metal = 0xeedc9c, .shape = LANCET, .trim = STITCHES, .emblem = "Leaves", .weave = 0,
         .mine = {{MARBLE, 0xcfe0c4, 0xfbfff2}, 0x4c8a3a}, .opponents = {{WOOD, 0x180e08, 0x40281a}, 0xa8d070}},
        {.name = "Ottoman", .frame = {WOOD, 0x1a0c08, 0x4e2814}, .field = {MARBLE, 0xc4b898, 0xf2ead2},
         .points = {{{LACQUER, 0x143c94, 0x2c64c4}, {LACQUER, 0x0e8088, 0x28b0ac}}}, .lining = {FELT, 0x5c1014, 0x8a2020},
         .metal = BRASS, .shape = OGEE, .trim = MOSAIC, .emblem = "Tulips", .weave = 0.1,
         .mine = {{LACQUER, 0xfcd060, 0xffeca0}, 0xc06a1c}, .opponents = {{LACQUER, 0x640a14, 0x901820}, 0xe0a850}},
        {.name = "Red", .frame = {WOOD, 0x2a0808, 0x701c14}, .field = {FELT, 0xa0161c, 0xc82c2c},
         .points = {{{LACQUER, 0x580e14, 0x741a1e}, {LACQUER, 0xc89440, 0xe8bc68}}}, .lining = {FELT, 0x3a080c, 0x5c1216},
         .metal = BRASS, .shape = SPEAR, .trim = STRIPE, .emblem = "Rosette", .weave = 0,
         .mine = IVORY, .opponents = EBONY},
        {.name = "Zebra", .frame = {STRIPED, 0x141210, 0xf0eadc}, .field = {LEATHER, 0xa88454, 0xd8b884},
         .points = {{{LEATHER, 0x201c18, 0x443c34}, {LEATHER, 0xb0a894, 0xd4ccb8}}}, .lining = {LEATHER, 0x181410, 0x342c24},
         .metal = 0xe8a040, .shape = SPEAR, .trim = STITCHES, .emblem = "Sun", .weave = 0,
         .mine = {{LACQUER, 0xf4eee0, 0xffffff}, 0x1a1612}, .opponents = {{LACQUER, 0xa8380e, 0xdc5a1c}, 0xffe0a0}},
        {.name = "Damask", .frame = {WOOD, 0x1a1008, 0x4a2a14}, .field = {FELT, 0x0e4a38, 0x1c6a50},
         .points = {{{LACQUER, 0xa8803c, 0xd8b468}, {LACQUER, 0x7a1830, 0xa42a48}}}, .lining = {FELT, 0x082a20, 0x10402e},
         .metal = BRASS, .shape = OGEE, .trim = MOSAIC, .emblem = "Palmette", .weave = 0.2,
         .mine = {{MARBLE, 0xe8dcc0, 0xfffaf0}, 0xb08a40}, .opponents = {{LACQUER, 0x101830, 0x1e2c50}, 0xecd08c}},
        {.name = "Matruska", .frame = {LACQUER, 0x9a1414, 0xd02c1c}, .field = {LACQUER, 0x14100e, 0x2a201a},
         .points = {{{LACQUER, 0xa81818, 0xdc3420}, {LACQUER, 0xc88c14, 0xf0bc30}}}, .lining = {LACQUER, 0x100c0a, 0x241a14},
         .metal = 0xf8c838, .shape = OGEE, .trim = MOSAIC, .emblem = "Blossom", .weave = 0.2,
         .mine = {{LACQUER, 0xfbeed0, 0xfffbea}, 0xd82c20}, .opponents = {{LACQUER, 0x1450b4, 0x2c78e0}, 0xffe070}},
        {.name = "Gothic", .frame = {MARBLE, 0x0e0e14, 0x3c3c48}, .field = {MARBLE, 0x505668, 0x8c92a4},
         .points = {{{LACQUER, 0x701028, 0xa02038}, {MARBLE, 0x2c3050, 0x464c74}}}, .lining = {FELT, 0x2a0812, 0x48101e},
         .metal = SILVER, .shape = LANCET, .trim = RIVETS, .emblem = "Quatrefoil", .weave = 0.08,
         .mine = {{MARBLE, 0xb8bcc4, 0xf8f8f4}, 0x484c60}, .opponents = {{LACQUER, 0x08080c, 0x1c1c26}, 0xe84058}},
        {.name = "Leather", .frame = {LEATHER, 0x2c160a, 0x60361a}, .field = {LEATHER, 0x8a5226, 0xc08448},
         .points = {{{LEATHER, 0x3c1e10, 0x663a20}, {LEATHER, 0xc4a474, 0xecd4a4}}}, .lining = {FELT, 0x143222, 0x24503a},
         .metal = 0xe4c48c, .shape = SPEAR, .trim = STITCHES, .emblem = "Sun", .weave = 0,
         .mine = IVORY, .opponents = {{LACQUER, 0x0c3424, 0x18583a}, 0xe4c48c}},
    };
    // clang-format on
    return ALL;
}

}  // namespace art::props
