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

try {
    const parameters = { ...(await localParameters()), ...query };
    await start({ canvas: document.getElementById('game'), parameters });
    curtain.classList.add('raised');
} catch (error) {
    curtain.classList.add('failed');
    document.getElementById('failure').textContent = `The game can't start. ${error.message}`;
}
