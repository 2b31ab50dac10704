/** A 2D canvas in main memory, from which pixels are cheap to read. */
export function newContext(width, height) {
    const canvas = Object.assign(document.createElement('canvas'), { width, height });
    return canvas.getContext('2d', { willReadFrequently: true });
}

/**
 * How long a picture may take to decode. The largest of the start-up's pictures, behind a dozen others, takes a slow
 * phone a few seconds; a decode still waiting after this has gone wrong, and counts as the picture's failure.
 */
const DECODE_LIMIT_MS = 20_000;

/** The decoding, or its failure once the limit is reached; `gaveUp` runs then. */
function withinLimit(decoding, gaveUp = () => {}) {
    let timer;
    const limit = new Promise((resolve, reject) => {
        timer = setTimeout(() => {
            gaveUp();
            reject(new Error('The picture took too long to decode.'));
        }, DECODE_LIMIT_MS);
    });
    return Promise.race([decoding, limit]).finally(() => clearTimeout(timer));
}

async function decodeHere(bytes) {
    const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
    const { width, height } = picture;
    const context = newContext(width, height);
    context.drawImage(picture, 0, 0);
    picture.close();
    return context.getImageData(0, 0, width, height);
}

/** What each worker runs: turns a picture's file into its pixels, away from the page's frames. */
async function decodeForPage({ data: { id, bytes } }) {
    try {
        const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
        const { width, height } = picture;
        const context = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        context.drawImage(picture, 0, 0);
        picture.close();
        const { data } = context.getImageData(0, 0, width, height);
        postMessage({ id, image: { width, height, data } }, [data.buffer]);
    } catch {
        postMessage({ id, image: null });
    }
}

/**
 * Workers that decode pictures side by side. Drawing a large picture into a canvas and reading its pixels back takes
 * long enough to hold up the frames, and the start-up decodes a dozen of them at once.
 */
class Decoders {
    #workers = [];
    #next = 0;
    #waiting = new Map();
    #lastId = 0;

    static usable() {
        return typeof Worker === 'function' && typeof OffscreenCanvas === 'function';
    }

    /**
     * Starts the workers at once, so that they are ready when the first picture arrives. Their script comes with
     * this one, so they wait for no download of their own.
     */
    constructor() {
        const count = Math.max(1, Math.min(4, (navigator.hardwareConcurrency ?? 2) - 1));
        const script = new Blob([`onmessage = ${decodeForPage};`], { type: 'text/javascript' });
        const address = URL.createObjectURL(script);
        for (let i = 0; i < count; i++) this.#workers.push(this.#worker(address));
    }

    decode(bytes) {
        const worker = this.#workers[this.#next++ % this.#workers.length];
        const id = ++this.#lastId;
        const copy = bytes.slice();
        const answer = new Promise((resolve) => {
            this.#waiting.set(id, { resolve, bytes: copy, worker });
            worker.postMessage({ id, bytes: copy });
        });
        // A worker that never answers may have died without a word: it takes no more pictures.
        return withinLimit(answer, () => this.#waiting.delete(id) && this.#retire([worker]));
    }

    #worker(address) {
        const worker = new Worker(address);
        // What a worker can't decode, the page may: some browsers' workers lack a codec or a 2D canvas.
        worker.onmessage = ({ data: { id, image } }) => {
            const waiting = this.#waiting.get(id);
            this.#waiting.delete(id);
            waiting?.resolve(image ?? decodeHere(waiting.bytes));
        };
        // A worker that can't run leaves every picture to the page, those on their way too.
        worker.onerror = () => this.#retire(this.#workers);
        return worker;
    }

    /** Ends these workers, and gives the pictures that they hold to the page. */
    #retire(retired) {
        for (const [id, { resolve, bytes, worker }] of this.#waiting) {
            if (!retired.includes(worker)) continue;
            this.#waiting.delete(id);
            resolve(decodeHere(bytes));
        }
        for (const worker of retired) worker.terminate();
        this.#workers = this.#workers.filter((worker) => !retired.includes(worker));
        if (this.#workers.length === 0) decoders = null;
    }
}

let decoders = null;
try {
    if (Decoders.usable()) decoders = new Decoders();
} catch {
    // A page that may not start workers decodes its pictures itself.
}

export const images = {
    decode(bytes) {
        return decoders ? decoders.decode(bytes) : withinLimit(decodeHere(bytes));
    },

    async encode(pixels, width, height, type, quality) {
        const context = newContext(width, height);
        context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
        const blob = await new Promise((resolve) => context.canvas.toBlob(resolve, type, quality));
        return new Uint8Array(await blob.arrayBuffer());
    },
};
