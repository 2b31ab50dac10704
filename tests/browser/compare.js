// Shows what a player sees of the page in Arabic in each engine: the daily bonus's dialog, the lobby behind it, the
// table a few moves into a game with a line of chat, and the chat's input with a line typed into it. It writes
// build/engines/ENGINE-SCENE.png, a sheet of the engines side by side for each scene (build/engines/SCENE.png), and
// prints for each pair of engines the share of pixels that differ by more than a threshold.
// node compare.js [ENGINE...]
import { mkdir, writeFile } from 'node:fs/promises';
import { setTimeout as pause } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import { ENGINES, Tab } from './engines.js';
import { built, CHROMIUM, eventually, PING, startStandIn } from './harness.js';
import { clickInside, clickOnDialog, playToFirstMove, playToTheEnd } from './mainRoad.js';

const SCENES = ['bonus', 'lobby', 'table', 'input'];
/** A pixel differs when one of its channels differs by more than this. */
const THRESHOLD = 32;
const LINE = 'مرحبا، حظا سعيدا! 123';
const TYPED = 'لعبة جميلة';
/** Long enough for a dialog's slide or a screen's fade to have ended. */
const SETTLE_MS = 2_000;

/** Takes what to do at the end, as a test does. */
class Ending {
    name = 'compare';
    #steps = [];

    after(step) {
        this.#steps.push(step);
    }

    async run() {
        for (const step of this.#steps.reverse()) await step();
    }
}

/** The page with the player's language set to Arabic, as the settings menu leaves it after a restart. */
export async function openInArabic(ending, engine, options) {
    const tab = await Tab.open(ending, engine, await startStandIn(ending, ['--seed', '2']), options);
    await tab.load();
    await tab.evaluate(() => localStorage.setItem('brindel', JSON.stringify([['init', '1'], ['language', '3']])));
    await tab.load();
    return tab;
}

class Stop extends Error {}

/** What each engine makes of the input element that the page lays over the canvas. */
const inputs = {};

/** The input's text, its box in the canvas's CSS pixels, and the computed style that shapes its text. */
function describeInput() {
    const input = document.activeElement;
    const canvas = document.getElementById('game').getBoundingClientRect();
    const box = input.getBoundingClientRect();
    const style = getComputedStyle(input);
    const faces = [...document.fonts].map((face) => `${face.family}:${face.status}`);
    return {
        value: input.value,
        box: [box.x - canvas.x, box.y - canvas.y, box.width, box.height].map((length) => Math.round(length * 10) / 10),
        ...Object.fromEntries(['fontFamily', 'fontSize', 'fontWeight', 'lineHeight', 'direction', 'textAlign', 'color', 'padding']
            .map((name) => [name, style[name]])),
        fonts: faces.join(' '),
    };
}

async function photograph(ending, engine) {
    const tab = await openInArabic(ending, engine);
    const pictures = {};
    const take = async (scene) => {
        await pause(SETTLE_MS);
        pictures[scene] = await tab.screenshot();
        await writeFile(built('engines', `${engine}-${scene}.png`), pictures[scene]);
    };

    await tab.step('the lobby with the daily bonus', async () => {
        await eventually(async () => (await tab.sent()).split(PING).length > 3);
        await clickOnDialog(tab, 'Popup3', 'Mobile_Popup', 'Close');
        await take('bonus');
        await clickOnDialog(tab, 'Popup2', 'Daily_Bonus', 'Daily_Button');
        await take('lobby');
    });
    await tab.step('a quick game, a line of chat and a few moves', async () => {
        await playToFirstMove(withoutFirstDialogs(tab));
        await clickInside(tab, 'Game_Screen', ['Chat'], 'Input_Holder');
        await eventually(() => tab.evaluate(() => document.activeElement?.tagName === 'INPUT'));
        await tab.type(LINE);
        await tab.press('Enter');
        await playToTheEnd(tab, {
            midwayAfter: 6,
            async midway() {
                await take('table');
                throw new Stop();
            },
        }).catch((error) => {
            if (!(error instanceof Stop)) throw error;
        });
    });
    await tab.step('the chat input with Arabic typed', async () => {
        await clickInside(tab, 'Game_Screen', ['Chat'], 'Input_Holder');
        await eventually(() => tab.evaluate(() => document.activeElement?.tagName === 'INPUT'));
        await tab.type(TYPED);
        await take('input');
        inputs[engine] = await tab.evaluate(describeInput);
    });
    return pictures;
}

/** The tab, with the lobby's first dialogs already closed: clicks on them are left out. */
function withoutFirstDialogs(tab) {
    let skipped = 0;
    return {
        inPage: true,
        sent: () => tab.sent(),
        received: () => tab.received(),
        drag: (from, to) => tab.drag(from, to),
        click: (x, y) => (skipped++ < 2 ? Promise.resolve() : tab.click(x, y)),
    };
}

/** Draws each scene's pictures side by side in Chromium, and measures how far each pair differs. */
async function compose(ending, pictures) {
    const browser = await chromium.launch(CHROMIUM);
    ending.after(() => browser.close());
    const page = await browser.newPage();
    const engines = Object.keys(pictures);
    for (const scene of SCENES) {
        const sources = engines.map((engine) => `data:image/png;base64,${pictures[engine][scene].toString('base64')}`);
        const { sheet, differences } = await page.evaluate(async ({ sources, engines, threshold }) => {
            const images = await Promise.all(sources.map(async (source) => createImageBitmap(await (await fetch(source)).blob())));
            // Each at the first one's size: an engine may give its pictures at another scale.
            const { width, height } = images[0];
            const label = 28;
            const canvas = new OffscreenCanvas(width * images.length, height + label);
            const context = canvas.getContext('2d', { willReadFrequently: true });
            context.fillStyle = '#fff';
            context.fillRect(0, 0, canvas.width, canvas.height);
            context.fillStyle = '#000';
            context.font = '20px sans-serif';
            const data = images.map((image, index) => {
                context.drawImage(image, index * width, label, width, height);
                context.fillText(`${engines[index]} (${image.width} x ${image.height})`, index * width + 8, 21);
                return context.getImageData(index * width, label, width, height).data;
            });
            const differences = [];
            for (let a = 0; a < data.length; ++a) {
                for (let b = a + 1; b < data.length; ++b) {
                    let differing = 0;
                    for (let at = 0; at < data[a].length; at += 4) {
                        const far = [0, 1, 2].some((channel) => Math.abs(data[a][at + channel] - data[b][at + channel]) > threshold);
                        if (far) ++differing;
                    }
                    differences.push({ pair: `${engines[a]}/${engines[b]}`, share: differing / (width * height) });
                }
            }
            const blob = await canvas.convertToBlob({ type: 'image/png' });
            return { sheet: [...new Uint8Array(await blob.arrayBuffer())], differences };
        }, { sources, engines, threshold: THRESHOLD });
        await writeFile(built('engines', `${scene}.png`), Buffer.from(sheet));
        for (const { pair, share } of differences) console.log(`${scene} ${pair} ${(100 * share).toFixed(2)}%`);
    }
}

const engines = process.argv.length > 2 ? process.argv.slice(2) : ENGINES;
await mkdir(built('engines'), { recursive: true });
const ending = new Ending();
try {
    const taken = await Promise.all(engines.map((engine) => photograph(ending, engine)));
    const pictures = Object.fromEntries(engines.map((engine, index) => [engine, taken[index]]));
    for (const [engine, input] of Object.entries(inputs)) console.log(`input ${engine} ${JSON.stringify(input)}`);
    await compose(ending, pictures);
} finally {
    await ending.run();
}
