import assert from 'node:assert/strict';
import { inEachEngine, Tab } from './engines.js';
import { eventually, startStandIn } from './harness.js';
import { actionsNamed, decodeLink } from './link.js';
import { clickInside, clickOnDialog, playToFirstMove, playToTheEnd } from './mainRoad.js';

const times = (text, word) => text.split(word).length - 1;
const [LOGIN, JOIN_GAME, PUBLIC_MESSAGE] = [0x01, 0x06, 0x08];
const LINE = 'Merhaba, iyi şanslar! Удачи 🎲';

/**
 * The red banner that the table shows while its link is down stands at the bottom left corner, 280 x 48; this is a
 * point on its face right of its words, where the table shows the chat panel.
 */
const ON_BANNER = [250, 776];
const isBannerRed = ([red, green, blue]) => red > 150 && green < 90 && blue < 90;

inEachEngine('a whole game in its page is played to its result by pointer, with a line of chat and a cut of the game link', async (t, engine) => {
    const tab = await Tab.open(t, engine, await startStandIn(t, ['--seed', '2']));
    const frames = async (read) => decodeLink(await read());

    await tab.step('start-up to the lobby', () => tab.load());
    await tab.step('the daily bonus and a quick game', async () => {
        await playToFirstMove(tab);
        assert.equal(actionsNamed(await frames(() => tab.received()), 'dailyBonus').length, 1);
        assert.ok(await tab.evaluate(() => performance.getEntriesByType('resource').some(({ name }) => name.includes('/image.php'))));
    });

    await tab.step('a line typed into the chat', async () => {
        await clickInside(tab, 'Game_Screen', ['Chat'], 'Input_Holder');
        await eventually(() => tab.evaluate(() => document.activeElement?.tagName === 'INPUT'));
        await tab.type(LINE);
        await tab.press('Enter');
        await eventually(async () => (await frames(() => tab.sent())).some(({ type, text }) => type === PUBLIC_MESSAGE && text === LINE));
    });

    let cut = false;
    await tab.step('the game played to its end', () => playToTheEnd(tab, {
        midwayAfter: 12,
        async midway() {
            await tab.step('the cut of the link and the rejoin', async () => {
                assert.ok(!isBannerRed(await tab.colorAt(...ON_BANNER)), 'no banner while the link holds');
                const [logins, joins, asked] = [
                    (await frames(() => tab.sent())).filter(({ type }) => type === LOGIN).length,
                    (await frames(() => tab.sent())).filter(({ type }) => type === JOIN_GAME).length,
                    times(await tab.sent(), 'opponent'),
                ];
                assert.equal(await tab.cutLink(), 1);
                cut = true;
                // The banner slides in from the left while the client comes back, which it does only once the
                // banner has been seen.
                await eventually(async () => isBannerRed(await tab.colorAt(...ON_BANNER)));
                await eventually(() => tab.links(), 2);
                await tab.rejoin();
                await eventually(async () => times(await tab.sent(), 'opponent') > asked);
                const sent = await frames(() => tab.sent());
                assert.equal(await tab.links(), 2);
                assert.equal(sent.filter(({ type }) => type === LOGIN).length, logins + 1);
                assert.equal(sent.filter(({ type }) => type === JOIN_GAME).length, joins + 1);
                await eventually(async () => !isBannerRed(await tab.colorAt(...ON_BANNER)));
            });
        },
    }));
    assert.ok(cut, 'the link was cut');

    await tab.step('the result', async () => {
        const sent = await tab.sent();
        assert.ok(times(sent, 'changeChecker') > 12);
        assert.equal(times(sent, 'undo'), 0, 'no move was taken back by a stray click');
        // The result dialog offers another game.
        const started = times(sent, 'startGame');
        await eventually(async () => {
            await clickOnDialog(tab, 'Popup2', 'Finish_Popup', 'Green_Button', { high: true });
            return times(await tab.sent(), 'startGame') > started;
        });
    });
});
