import { setTimeout as pause } from 'node:timers/promises';
import { eventually, Site, startStandIn } from './harness.js';
import { clickOn, enterLobby, playFirstMoveFromLobby, playToTheEnd } from './mainRoad.js';
import { playerAt } from './phoneFrames.js';

/**
 * Counts the page's textures at WebGL itself: the size and format that each call gives a texture, until it is
 * deleted. Runs in the page before its own scripts.
 */
export function countTextures() {
    const GL = WebGLRenderingContext;
    // Bytes a texel, by format and type; a GPU holds RGB of bytes as four.
    const texelBytes = (format, type) => {
        if (type === GL.UNSIGNED_SHORT_5_6_5 || type === GL.UNSIGNED_SHORT_4_4_4_4 || type === GL.UNSIGNED_SHORT_5_5_5_1) return 2;
        if (format === GL.ALPHA || format === GL.LUMINANCE) return 1;
        if (format === GL.LUMINANCE_ALPHA) return 2;
        return 4;
    };
    const formatName = (format, type) => (type === GL.UNSIGNED_SHORT_5_6_5 ? 'RGB565' : format === GL.RGB ? 'RGB8' : format === GL.RGBA ? 'RGBA8' : `0x${format.toString(16)}`);
    const textures = new Map();
    const bound = new WeakMap();
    const unitOf = new WeakMap();
    const proto = GL.prototype;
    const wrap = (name, before) => {
        const original = proto[name];
        proto[name] = function (...args) {
            before.call(this, ...args);
            return original.apply(this, args);
        };
    };
    const boundNow = (gl) => bound.get(gl)?.get(unitOf.get(gl) ?? GL.TEXTURE0);
    wrap('activeTexture', function (unit) {
        unitOf.set(this, unit);
    });
    wrap('bindTexture', function (target, texture) {
        if (!bound.has(this)) bound.set(this, new Map());
        bound.get(this).set(unitOf.get(this) ?? GL.TEXTURE0, texture);
    });
    wrap('texImage2D', function (target, level, internalFormat, ...rest) {
        const texture = boundNow(this);
        if (!texture || level !== 0) return;
        // (width, height, border, format, type, pixels) or (format, type, source).
        const [width, height, format, type] = rest.length >= 6 ? [rest[0], rest[1], rest[3], rest[4]] : [rest[2].width, rest[2].height, rest[0], rest[1]];
        textures.set(texture, { width, height, bytes: width * height * texelBytes(format, type), format: formatName(format, type) });
    });
    wrap('deleteTexture', function (texture) {
        textures.delete(texture);
    });
    // A lost context takes its textures with it.
    addEventListener('webglcontextlost', () => textures.clear(), true);
    window.heldTextures = () => {
        const byFormat = {};
        let total = 0;
        for (const { bytes, format } of textures.values()) {
            byFormat[format] = (byFormat[format] ?? 0) + bytes;
            total += bytes;
        }
        const sizes = [...textures.values()].map(({ width, height }) => `${width}x${height}`);
        return { total, byFormat, count: textures.size, sizes };
    };
}

const MEGABYTE = 1024 * 1024;

/** A point of the Market dialog's template in the page's design, where the dialog stands below the header. */
const inMarket = ([x, y]) => [14 + x, 63 + y];
const MARKET_TABS = [90, 181, 272, 363].map((top) => inMarket([126, top + 40]));
const MARKET_CLOSE = inMarket([889, 41]);

/**
 * The page in Chromium at a viewport and a device pixel ratio, counted at WebGL: the textures held at the lobby, and
 * the most held over the walk (the lobby, four of the market's tabs, a quick game's table and the game played to its
 * end). `t` takes what to do at the end, as a test does. Resolves to MiB.
 */
export async function pageTextures(t, { width, height, ratio }) {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1']), {
        viewport: { width, height },
        deviceScaleFactor: ratio,
    });
    await site.page.addInitScript(countTextures);
    const player = playerAt(site);
    let most = 0;
    const note = async (settle = 2_000) => {
        await pause(settle);
        const { total, byFormat } = await site.page.evaluate(() => window.heldTextures());
        most = Math.max(most, total);
        return { total, byFormat };
    };

    await site.load();
    await enterLobby(player);
    const lobby = await note(3_000);
    await clickOn(player, 'Room_Screen', 'Market');
    for (const tab of MARKET_TABS) {
        await player.click(...tab);
        await note();
    }
    await player.click(...MARKET_CLOSE);
    await note(1_000);
    await playFirstMoveFromLobby(player);
    await note();
    await playToTheEnd(player);
    await eventually(() => player.received().includes('finish'));
    await note(3_000);
    const described = Object.entries(lobby.byFormat).map(([format, bytes]) => `${format} ${(bytes / MEGABYTE).toFixed(1)}`);
    console.error(`${width} x ${height} at ratio ${ratio}: the lobby holds ${described.join(', ')} MiB`);
    return { lobby: lobby.total / MEGABYTE, walk: most / MEGABYTE };
}
