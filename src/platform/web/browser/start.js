import { preloaded, versioned } from './addresses.js';
import { Canvas } from './canvas.js';
import { device } from './device.js';
import { Fonts } from './fonts.js';
import { Frames } from './frames.js';
import { images } from './images.js';
import { Input } from './input.js';
import { http, Stream } from './network.js';
import { PageBridge } from './page-bridge.js';
import { Sounds } from './sounds.js';
import { Bundle, options, Storage } from './storage.js';
import { Text } from './text.js';

/**
 * The program made from `response`, compiled as it arrives. Browsers compile while downloading only a file sent as
 * application/wasm, and refuse any other; from a host that gives the file another type, such as one that knows no type
 * for it, the whole file is compiled once it has arrived.
 */
async function instantiated(response, imports) {
    if (!response.ok) throw new Error(`${response.url} can't be loaded.`);
    const type = response.headers.get('content-type')?.trim().toLowerCase();
    if (type === 'application/wasm' && WebAssembly.instantiateStreaming) {
        return WebAssembly.instantiateStreaming(response, imports);
    }
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

async function fetchText(address) {
    const response = await fetch(address, { cache: 'no-cache' });
    if (!response.ok) throw new Error(`${address} can't be loaded.`);
    return response.text();
}

/**
 * Runs the program on a canvas, and rejects with the reason when it can't start.
 *
 * The canvas needs an id and a size in CSS. It must fill its parent, a positioned element, which takes the
 * input element and goes to full screen. `parameters` are the page parameters, by name.
 */
export async function start({ canvas: element, parameters }) {
    const site = new URL('..', import.meta.url);
    const arriving = Promise.all([import(new URL('brindel.js', site)), fetchText(new URL('settings.json', site))]);
    const fonts = new Fonts(new URL('fonts/', site));
    // The program's own file is fetched at the address, and in the form, that the page has preloaded.
    let failing;
    const loading = new Promise((_, reject) => (failing = reject));
    const program = {
        instantiateWasm(imports, receive) {
            const address = versioned(new URL('brindel.wasm', site));
            fetch(address, preloaded(address))
                .then((response) => instantiated(response, imports))
                .then(({ instance, module }) => receive(instance, module), failing);
            return {};
        },
    };
    // The canvas may ask for a frame before the program has started; the program asks for its own first one.
    const frames = new Frames(() => {
        canvas.fit();
        program.runFrame?.();
    });
    // Made while the program arrives, since making its drawing context takes the browser a while.
    const canvas = new Canvas(element, frames);
    const [{ default: instantiate }, settings] = await arriving;
    let failure = null;

    program.browser = {
        settings, frames, canvas, fonts, device, images, http, Stream, options,
        text: new Text(),
        input: new Input(element),
        storage: new Storage(),
        bundle: new Bundle(new URL('bundle/', site)),
        sounds: new Sounds(),
        page: new PageBridge(parameters, element),
        callbackFor: (id) => (value) => program.deliver(id, value),
        whenSettled: (promise, done) => Promise.resolve(promise).then((value) => done(value ?? null), () => done(null)),
        fail: (reason) => (failure = new Error(reason)),
    };
    await Promise.race([instantiate(program), loading]);
    if (failure) throw failure;
}
