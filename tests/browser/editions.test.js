import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inEachEngine, Tab } from './engines.js';
import { eventually, PING, Site, startStandIn } from './harness.js';
import { clickOnDialog } from './mainRoad.js';

const HOSTILE = `it's "x" \\'}); hacked = 1; // \\ </script><img src=x onerror="hacked=1">\n\u2028\u2029 {PARAMS} {METHOD} %y $& a+b&c#d Нарды 🎲`;

/** Opens an edition and waits for its lobby. `sent` and `received` tell whether one frame has held all the words. */
async function enterLobby(t, edition, { probe = false } = {}) {
    const site = await Site.open(t, await startStandIn(t));
    const { page } = site;
    if (probe) await site.replaceProgram('social-probe');
    const frames = { framesent: [], framereceived: [] };
    page.on('websocket', (socket) => {
        for (const [event, list] of Object.entries(frames)) socket.on(event, ({ payload }) => list.push(payload.toString()));
    });
    const holding = (list) => (...words) => list.some((frame) => words.every((word) => frame.includes(word)));
    const [sent, received] = Object.values(frames).map(holding);

    await site.load(`?edition=${edition}`);
    // Only the lobby asks for this.
    await eventually(() => sent('onlinePlayerCount'));
    return { page, sent, received };
}

// The friends 9001 to 9003 are everybody's; only a network knows of 9007.
for (const [edition, login, friend] of [
    ['facebook', ['fb', 'token'], '9007'],
    ['vk', ['vk', encodeURI('Алексей Смирнов')], '9007'],
    ['ok', ['od', encodeURI('Николай Волков')], '9007'],
    ['mailru', ['vk', encodeURI('Артём Соколов')], '9007'],
    ['portal', ['vant', 'Emre', 'password'], '9003'],
    ['portal-auto', ['vant_auto', 'Kerem', 'sign'], '9003'],
]) {
    test(`${edition} logs in and reaches the lobby with its friends`, async (t) => {
        const { sent, received } = await enterLobby(t, edition);
        assert.ok(sent('reference', ...login));
        await eventually(() => received('friendList', friend));
    });
}

for (const edition of ['facebook', 'vk', 'ok', 'mailru']) {
    test(`${edition}: an invitation and a post with hostile text arrive at the page whole`, async (t) => {
        const { page, sent } = await enterLobby(t, edition, { probe: true });
        const text = page.locator('dialog p');
        const agree = async () => {
            await page.locator('dialog button[value=yes]').click();
            await page.locator('dialog').waitFor({ state: 'detached' });
        };

        await page.evaluate((text) => brindel.tryInvite(text), HOSTILE);
        await page.getByLabel('Tom Bennett').check();
        assert.equal(await page.getByLabel('Jack Turner').count(), 0, 'he plays already');
        // The other networks' dialogs take no text from the game.
        if (edition === 'ok') assert.equal(await text.textContent(), HOSTILE);
        await agree();
        if (edition === 'facebook') await eventually(() => sent('inviteFriend', '8011'));

        await page.evaluate((text) => brindel.tryPost(text, `<${text}>`), HOSTILE);
        const post = await text.textContent();
        assert.ok(post.startsWith(HOSTILE) && post.includes(`<${HOSTILE}>`), post);
        const publication = edition === 'ok' && page.waitForResponse(/stream\.publish/).then((response) => response.json());
        await agree();
        if (publication) assert.equal(await publication, true);
        assert.equal(await page.evaluate(() => window.hacked), undefined);
    });
}

inEachEngine('an outside address opens in a window that cannot reach back to the game', async (t, engine) => {
    const tab = await Tab.open(t, engine, await startStandIn(t));
    await tab.step('start-up to the lobby', async () => {
        await tab.load();
        // A second after the lobby shows, the page invites the player to the apps.
        await eventually(async () => (await tab.sent()).split(PING).length > 3);
    });
    const opened = await tab.step('the app store', () =>
        tab.windowOpenedBy(() => clickOnDialog(tab, 'Popup3', 'Mobile_Popup', 'Mobile_AppStore_Button')),
    );
    assert.deepEqual(opened, { address: `${tab.address}/sites/app-store/brindel`, hasOpener: false });
});
