import { start } from './browser/start.js';
import './host.js';

const { edition, ...query } = Object.fromEntries(new URLSearchParams(location.search));
const curtain = document.getElementById('curtain');

// A published site leaves the local run out. The site's build maps each module that the site holds to an address of
// its own, so an address that resolves to itself names a module that isn't there.
const NETWORK = './local/network.js';
const isHeld = (module) => ![undefined, new URL(module, import.meta.url).href].includes(import.meta.resolve?.(module));
const editions = isHeld(NETWORK) ? (await import('./local/editions.js')).EDITIONS : {};

for (const [name, { title }] of Object.entries(editions)) {
    const link = Object.assign(document.createElement('a'), { href: `?edition=${name}`, textContent: title });
    if (name === edition) link.ariaCurrent = 'page';
    document.getElementById('editions').append(link);
}

/** Naming an edition makes this a local run, in which a script plays the site round the page. */
async function localParameters() {
    if (!Object.hasOwn(editions, edition)) return {};
    const { title, parameters } = editions[edition];
    const { playNetwork } = await import(NETWORK);
    return { ...parameters, ...(await playNetwork(edition, title)) };
}

/** Lowers the curtain over the game with `text`, which says why it can't be played; the game calls it too. */
function showFailure(text) {
    curtain.classList.replace('raised', 'failed') || curtain.classList.add('failed');
    Object.assign(document.getElementById('failure'), { textContent: text, dir: 'auto' });
}
globalThis.showFailure = showFailure;

try {
    const parameters = { ...(await localParameters()), ...query };
    await start({ canvas: document.getElementById('game'), parameters });
    if (!curtain.classList.contains('failed')) curtain.classList.add('raised');
} catch (error) {
    showFailure(`The game can't start. ${error.message}`);
}
