import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ENGINES, Tab } from './engines.js';
import { eventually, startStandIn } from './harness.js';

// As the engine's text fields set them: fitted at twice the design's size, then drawn at the screen's density and
// wrapped a little wider than the fitted lines.
const FIT_DENSITY = 2;
const SLACK = 0.5;
const DENSITIES = [1, 1.5, 3];
/** Of a line's width, in design units, between any two engines. */
const WIDTH_TOLERANCE = 0.05;

const [SEMI_BOLD, BOLD, SEMI_BOLD_ARABIC] = ['myriad_semi_bold', 'myriad_bold', 'myriad_semi_bold_ar'];

/** Texts of the design in their boxes: `lines` are where they break in every engine. */
const CASES = [
    { name: 'the help\'s online players', text: 'Players online', face: SEMI_BOLD, size: 10, box: 51, lines: ['Players', 'online'] },
    { name: 'the help\'s kinds of game', text: 'Kinds of backgammon', face: SEMI_BOLD, size: 10, box: 92, lines: ['Kinds of', 'backgammon'] },
    { name: 'the help\'s settings', text: 'Settings', face: SEMI_BOLD, size: 10, box: 63, lines: ['Settings'] },
    { name: 'the help\'s online players in Turkish', text: 'Çevrimiçi oyuncular', face: SEMI_BOLD, size: 10, box: 51, lines: ['Çevrimiçi', 'oyuncular'] },
    {
        name: 'the mobile invitation',
        text: 'Bu eğlenceye mobilde devam etmek için:',
        face: BOLD,
        size: 50,
        box: 400,
        lines: ['Bu eğlenceye', 'mobilde devam', 'etmek için:'],
    },
    { name: 'a news item', text: 'Reached level 12 and won 1500 gold', face: SEMI_BOLD, size: 13, box: 128, lines: ['Reached level 12', 'and won 1500 gold'] },
    { name: 'a name in a news item', text: 'Aydın Петров', face: BOLD, size: 15, box: 128, lines: ['Aydın Петров'] },
    {
        name: 'a Russian description',
        text: 'Когда все шашки дома, коснитесь шашки на пункте с выпавшим номером, чтобы снять её.',
        face: SEMI_BOLD,
        size: 16,
        box: 300,
        lines: ['Когда все шашки дома, коснитесь', 'шашки на пункте с выпавшим', 'номером, чтобы снять её.'],
    },
    {
        name: 'an Arabic description',
        text: 'يمكن ضرب الحجر المنفرد فيوضع في الوسط، وعلى صاحبه إدخاله قبل تحريك أي حجر آخر.',
        face: SEMI_BOLD_ARABIC,
        size: 16,
        box: 300,
        rightToLeft: true,
        lines: ['يمكن ضرب الحجر المنفرد فيوضع في', 'الوسط، وعلى صاحبه إدخاله قبل تحريك أي', 'حجر آخر.'],
    },
];

/**
 * Runs in the page: sets each case through the page's own text layout as the engine does, and draws it at each
 * density. Answers, for each case, the fitted lines and widths, and for each density the lines drawn and where their
 * ink lies against the measured box and the picture.
 */
async function setAll(cases, { fitDensity, slack, densities }) {
    const { Text } = await import(new URL('browser/text.js', location.href));
    const text = new Text();
    const blockOf = ({ text, face, size, rightToLeft = false }, density, wrapWidth) => ({
        text, face, rightToLeft,
        size: size * density,
        wrapWidth,
        slackOnLeft: rightToLeft ? 1 : 0,
        lineHeight: 1.25 * size * density,
        baseline: 0.96 * size * density,
    });
    const linesOf = (layout) => layout.lines.map((line) => line.text);
    return cases.map((set) => {
        const fit = text.layOut(blockOf(set, fitDensity, set.box * fitDensity));
        const width = fit.width / fitDensity;
        const drawn = densities.map((density) => {
            const layout = text.layOut(blockOf(set, density, (width + slack) * density));
            const { image, left } = text.draw(layout, { color: 0xffffff, outlineWidth: 0, shadowOffset: 0, shadowAlpha: 0 }, 4096);
            // The columns that hold ink, in the picture.
            let [first, last] = [Infinity, -Infinity];
            for (let x = 0; x < image.width; ++x) {
                for (let y = 0; y < image.height; ++y) {
                    if (image.data[4 * (y * image.width + x) + 3] === 0) continue;
                    first = Math.min(first, x);
                    last = Math.max(last, x);
                    break;
                }
            }
            return {
                density,
                lines: linesOf(layout),
                pictureWidth: image.width,
                first,
                last,
                // Where the measured box lies in the picture.
                boxLeft: -left,
                boxRight: -left + layout.width,
            };
        });
        return { lines: linesOf(fit), widths: fit.lines.map((line) => line.ink.width / fitDensity), width, drawn };
    });
}

test('texts break alike in every engine, as wide as their fonts, and are drawn whole', { timeout: 300_000 }, async (t) => {
    const address = await startStandIn(t);
    const tabs = await Promise.all(ENGINES.map((engine) => Tab.open(t, engine, address)));
    const results = await Promise.all(tabs.map(async (tab) => {
        await tab.step('start-up', () => tab.load());
        return tab.step('setting the texts', async () => {
            // A face that only some texts need (the Arabic one) comes when asked for: every case here is set in one.
            await tab.evaluate(() => Promise.all([...document.fonts].map((face) => face.load())));
            await eventually(() => tab.evaluate(() => [...document.fonts].every((face) => face.status === 'loaded')));
            return tab.evaluate(setAll, CASES, { fitDensity: FIT_DENSITY, slack: SLACK, densities: DENSITIES });
        });
    }));

    for (const [index, set] of CASES.entries()) {
        const of = ENGINES.map((engine, at) => ({ engine, ...results[at][index] }));
        for (const { engine, lines, width, drawn } of of) {
            const where = `${set.name} in ${engine}`;
            assert.deepEqual(lines, set.lines, where);
            assert.ok(width <= set.box, `${where}: ${width} wide in a box of ${set.box}`);
            for (const picture of drawn) {
                const at = `${where} at a density of ${picture.density}`;
                assert.deepEqual(picture.lines, set.lines, at);
                // Ink in the picture's first or last column would have been cut off.
                assert.ok(picture.first > 0 && picture.last < picture.pictureWidth - 1, `${at}: ink at the picture's edge`);
                // Letters overhang their advances by a little at most.
                const overhang = Math.max(2, 0.1 * set.size * picture.density);
                assert.ok(picture.first >= picture.boxLeft - overhang, `${at}: ink from ${picture.first}, the box from ${picture.boxLeft}`);
                assert.ok(picture.last <= picture.boxRight + overhang, `${at}: ink to ${picture.last}, the box to ${picture.boxRight}`);
            }
        }
        for (let line = 0; line < set.lines.length; ++line) {
            const widths = of.map(({ widths }) => widths[line]);
            const spread = Math.max(...widths) - Math.min(...widths);
            assert.ok(spread <= WIDTH_TOLERANCE, `${set.name}, line ${line + 1}: ${of.map(({ engine, widths }) => `${engine} ${widths[line]}`).join(', ')}`);
        }
    }
});
