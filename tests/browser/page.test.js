import assert from 'node:assert/strict';
import { inEachEngine, Tab } from './engines.js';
import { eventually, startStandIn } from './harness.js';

/** The relative luminance of an sRGB colour, and the contrast of two colours, as WCAG reckons them. */
function luminance(color) {
    const [red, green, blue] = color.map((value) => {
        const share = value / 255;
        return share <= 0.04045 ? share / 12.92 : ((share + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}
const contrast = (one, other) => {
    const [lighter, darker] = [luminance(one), luminance(other)].sort((a, b) => b - a);
    return (lighter + 0.05) / (darker + 0.05);
};

/** 13 px text, which is not large, needs this much against what is painted behind it. */
const LEAST_CONTRAST = 4.5;

inEachEngine('once the game runs, the page\'s links stay legible and its heading stays for assistive technology', async (t, engine) => {
    const tab = await Tab.open(t, engine, await startStandIn(t));
    await tab.step('start-up', () => tab.load());

    await tab.step('the links', async () => {
        const links = await tab.evaluate(() => [...document.querySelectorAll('#editions a')].map((link) => {
            const { x, y, width, height } = link.getBoundingClientRect();
            return { text: link.textContent, x, y, width, height };
        }));
        assert.ok(links.length > 0, 'no links');
        const measure = async () => {
            const shown = await tab.picture();
            await tab.evaluate(() => document.head.append(Object.assign(document.createElement('style'), {
                id: 'links-hidden',
                textContent: '#editions a { color: transparent !important; }',
            })));
            const behind = await tab.picture();
            await tab.evaluate(() => document.getElementById('links-hidden').remove());
            const { scale } = shown;
            return links.map(({ text, x, y, width, height }) => {
                // The text's most solid pixel, against what is painted behind it there.
                let most = 1;
                for (let row = Math.ceil(y * scale); row < Math.floor((y + height) * scale); ++row) {
                    for (let column = Math.ceil(x * scale); column < Math.floor((x + width) * scale); ++column) {
                        most = Math.max(most, contrast(shown.at(column, row), behind.at(column, row)));
                    }
                }
                return [text, Math.round(most * 100) / 100];
            });
        };
        // WebKit, on a busy machine, may show the page a moment before it has painted the links.
        let contrasts;
        await eventually(async () => (contrasts = await measure()).some(([, ratio]) => ratio > 1));
        t.diagnostic(`${engine}: ${contrasts.map(([text, ratio]) => `${text} ${ratio}:1`).join(', ')}`);
        for (const [text, ratio] of contrasts) assert.ok(ratio >= LEAST_CONTRAST, `${text}: ${ratio}:1`);
    });

    await tab.step('the heading', async () => {
        // Once the curtain has faded out.
        await eventually(() => tab.evaluate(() => getComputedStyle(document.getElementById('curtain')).visibility), 'hidden');
        // What the accessibility tree leaves out: anything not rendered, invisible, or hidden from it.
        const exposed = await tab.evaluate(() => {
            const heading = document.querySelector('h1');
            let shown = heading.textContent === 'Brindel' && getComputedStyle(heading).visibility === 'visible';
            for (let node = heading; node; node = node.parentElement) {
                shown &&= getComputedStyle(node).display !== 'none' && !node.inert && node.getAttribute('aria-hidden') !== 'true';
            }
            return shown;
        });
        assert.ok(exposed, 'the heading is hidden');
        // Its letters show at once, in another face while its own is on its way, and not only once that has come.
        const display = await tab.evaluate(() => [...document.fonts].find(({ family }) => family.replaceAll('"', '') === 'page-title')?.display);
        assert.equal(display, 'swap');
    });
});
