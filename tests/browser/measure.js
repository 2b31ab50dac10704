// Times the real programs for brindel-bench, and prints one "name value" line for each figure:
// node measure.js visits   the plain page over a phone's link, a first visit and a return visit
// node measure.js window   the desktop client's window, from a click on the guest button to the lobby
// node measure.js phone    the page's main-thread time per drawn frame, on a processor slowed as a phone's, beside a
//                          bare page's given the same input, and the longest as the result dialog opens
// node measure.js textures the page's textures, counted at WebGL, at the lobby and over a walk, on a desktop and a phone
//                          (or on the one named: desktop, phone)
// node measure.js memory   the desktop client's resident memory at the lobby, in a window
// node measure.js idle     the page's requests for an animation frame in a settled lobby
import { access } from 'node:fs/promises';
import { residentAtLobby, timeGuestToLobby } from './desktop.js';
import { built, CHROMIUM, program } from './harness.js';
import { pageTextures } from './pageTextures.js';
import { idleFrameRequests, percentile, phoneFrames } from './phoneFrames.js';
import { described, visitTwice } from './visits.js';

/** Takes what to do at the end, as a test does. */
class Ending {
    #steps = [];

    after(step) {
        this.#steps.push(step);
    }

    async run() {
        for (const step of this.#steps.reverse()) await step();
    }
}

/** What the page's measures need, and what the desktop window's need. */
const page = [
    [built('web/site/brindel.wasm'), 'the web build'],
    [CHROMIUM.executablePath, 'Chromium'],
    [program('brindel-standin'), 'the stand-in'],
];
const desktop = [
    [program('brindel'), 'the desktop client'],
    [program('brindel-standin'), 'the stand-in'],
];
const needs = { visits: page, window: desktop, idle: page, phone: page, textures: page, memory: desktop };

const measures = {
    async visits(t) {
        const { first, again } = await visitTwice(t);
        for (const visit of [first, again]) {
            if (visit.errors.length > 0) throw new Error(visit.errors.join('\n'));
        }
        console.error(`first visit: ${described(first)}; return visit: ${described(again)}`);
        console.log(`first_visit_s ${first.seconds.toFixed(2)}`);
        console.log(`return_visit_s ${again.seconds.toFixed(2)}`);
    },
    async window(t) {
        console.log(`window_startup_s ${(await timeGuestToLobby(t)).toFixed(3)}`);
    },
    async idle(t) {
        const { requests, drawing, pings } = await idleFrameRequests(t, 10_000);
        // A lobby whose link had stopped would sleep as well.
        if (pings < 5) throw new Error(`the lobby sent ${pings} pings in 10 s`);
        console.error(`settled lobby: ${requests} animation frames asked for in 10 s, ${drawing} of them drew (the buttons' shimmer)`);
        console.log(`idle_page_frames ${requests - drawing}`);
    },
    async phone(t) {
        const { floor, ...scenes } = await phoneFrames(t);
        const at = (frames, share, time = 'ms') => percentile(frames.map((frame) => frame[time]), share).toFixed(1);
        const shown = [...Object.entries(scenes), ...Object.entries(floor).map(([scene, frames]) => [`the bare page beside ${scene}`, frames])];
        for (const [scene, frames] of shown) {
            // A scene whose frames draw nothing would pass for a cheap one. The result dialog draws a few: its
            // coming, then its countdown once a second.
            if (frames.length < (scene === 'result' ? 3 : 20)) throw new Error(`the scene ${scene} drew ${frames.length} frames`);
            const wall = `${at(frames, 0.5, 'wallMs')} and ${at(frames, 0.95, 'wallMs')} ms`;
            const longest = `${at(frames, 1)} ms (${at(frames, 1, 'wallMs')} ms by the wall clock)`;
            console.error(`${scene}: ${frames.length} frames drawn, median ${at(frames, 0.5)} ms; by the wall clock ${wall}; the longest ${longest}`);
        }
        const p95 = (frames) => percentile(frames.map(({ ms }) => ms), 0.95);
        for (const scene of ['drag', 'dice', 'list', 'market']) {
            console.log(`phone_${scene}_p95_ms ${at(scenes[scene], 0.95)}`);
            console.log(`phone_floor_${scene}_p95_ms ${at(floor[scene], 0.95)}`);
            console.log(`phone_${scene}_ratio ${(p95(scenes[scene]) / p95(floor[scene])).toFixed(2)}`);
        }
        console.log(`phone_result_longest_ms ${at(scenes.result, 1)}`);
    },
    async textures(t, ...names) {
        const screens = { desktop: { width: 1200, height: 900, ratio: 1 }, phone: { width: 844, height: 390, ratio: 3 } };
        if (names.some((name) => !screens[name])) throw new Error(`the textures are counted on ${Object.keys(screens).join(' or ')}`);
        for (const name of names.length > 0 ? names : Object.keys(screens)) {
            const { lobby, walk } = await pageTextures(t, screens[name]);
            console.log(`page_${name}_lobby_texture_mb ${lobby.toFixed(1)}`);
            console.log(`page_${name}_walk_texture_mb ${walk.toFixed(1)}`);
        }
    },
    async memory(t) {
        console.log(`window_lobby_rss_mb ${(await residentAtLobby(t)).toFixed(1)}`);
    },
};

const [what, ...options] = process.argv.slice(2);
if (!measures[what]) {
    console.error(`usage: node measure.js ${Object.keys(measures).join('|')}`);
    process.exit(2);
}
for (const [file, name] of needs[what]) {
    await access(file).catch(() => {
        console.error(`${name} is missing: ${file}`);
        process.exit(3);
    });
}
const ending = new Ending();
try {
    await measures[what](ending, ...options);
} finally {
    await ending.run();
}
