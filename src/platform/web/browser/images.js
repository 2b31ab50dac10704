/** A 2D canvas in main memory, from which pixels are cheap to read. */
export function newContext(width, height) {
    const canvas = Object.assign(document.createElement('canvas'), { width, height });
    return canvas.getContext('2d', { willReadFrequently: true });
}

/**
 * How long a decoder may work on a picture, from when it takes the picture up. The largest of the start-up's pictures
 * takes a slow phone a few seconds; a decode still going after this has gone wrong.
 */
const DECODE_LIMIT_MS = 20_000;

/** The decoding, or its failure once the limit is reached. */
function withinLimit(decoding) {
    let timer;
    const limit = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error('The picture took too long to decode.')), DECODE_LIMIT_MS);
    });
    return Promise.race([decoding, limit]).finally(() => clearTimeout(timer));
}

/**
 * The pixels of a picture drawn into the context, as the program holds them: premultiplied by alpha, rounded as the
 * program's own conversion rounds. Halved, each side is rounded up and each pixel is the mean of four, taken after
 * premultiplying, so that no colour of a transparent pixel shows at an edge. Runs in the workers too, where it is
 * sent as text: it names nothing outside itself.
 */
function pixelsOf(context, width, height, halved) {
    const whole = context.getImageData(0, 0, width, height).data;
    for (let i = 0; i < whole.length; i += 4) {
        const alpha = whole[i + 3];
        if (alpha === 255) continue;
        for (let c = i; c < i + 3; c++) whole[c] = ((whole[c] * alpha + 127) / 255) | 0;
    }
    if (!halved) return { width, height, data: whole };
    const half = { width: (width + 1) >> 1, height: (height + 1) >> 1 };
    const data = new Uint8ClampedArray(half.width * half.height * 4);
    const row = width * 4;
    let out = 0;
    for (let y = 0; y < height; y += 2) {
        const below = y + 1 < height ? row : 0;
        for (let x = 0; x < width; x += 2) {
            const at = y * row + x * 4;
            const right = x + 1 < width ? 4 : 0;
            for (let c = at; c < at + 4; c++) {
                data[out++] = (whole[c] + whole[c + right] + whole[c + below] + whole[c + below + right] + 2) >> 2;
            }
        }
    }
    return { ...half, data };
}

/** The page's own decoder, for what no worker decodes; a picture that it can't decode within the limit fails. */
const decodeOnPage = (bytes, halved) => withinLimit(decodeHere(bytes, halved));

async function decodeHere(bytes, halved) {
    const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
    const { width, height } = picture;
    const context = newContext(width, height);
    context.drawImage(picture, 0, 0);
    picture.close();
    return pixelsOf(context, width, height, halved);
}

/** What each worker runs: turns a picture's file into the program's pixels, away from the page's frames. */
async function decodeForPage({ data: { id, bytes, halved } }) {
    try {
        const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
        const { width, height } = picture;
        const context = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        context.drawImage(picture, 0, 0);
        picture.close();
        const image = pixelsOf(context, width, height, halved);
        postMessage({ id, image }, [image.data.buffer]);
    } catch {
        postMessage({ id, image: null });
    }
}

/**
 * Workers that decode pictures side by side. Drawing a large picture into a canvas and reading its pixels back takes
 * long enough to hold up the frames, and the start-up decodes a dozen of them at once.
 *
 * The pictures given to a worker wait their turn there, so the limit is on how long a worker that holds pictures goes
 * without an answer, not on a picture's time since it was posted: a dozen large pictures queued on the one worker of a
 * slow phone are no fault. A worker silent for the whole limit has gone wrong: it is ended, and the page decodes what
 * it held.
 */
class Decoders {
    /** Each worker, with the pictures that it holds, by id, and the timer of its next answer. */
    #workers = [];
    #next = 0;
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
        const script = new Blob([`${pixelsOf}\n${decodeForPage}\nonmessage = decodeForPage;`], { type: 'text/javascript' });
        const address = URL.createObjectURL(script);
        for (let i = 0; i < count; i++) this.#workers.push(this.#worker(address));
    }

    decode(bytes, halved) {
        const decoder = this.#workers[this.#next++ % this.#workers.length];
        const id = ++this.#lastId;
        const copy = bytes.slice();
        return new Promise((resolve) => {
            decoder.held.set(id, { resolve, bytes: copy, halved });
            if (decoder.held.size === 1) this.#wait(decoder);
            decoder.worker.postMessage({ id, bytes: copy, halved });
        });
    }

    #worker(address) {
        const decoder = { worker: new Worker(address), held: new Map(), timer: undefined };
        // What a worker can't decode, the page may: some browsers' workers lack a codec or a 2D canvas.
        decoder.worker.onmessage = ({ data: { id, image } }) => {
            const picture = decoder.held.get(id);
            if (!picture) return;
            decoder.held.delete(id);
            clearTimeout(decoder.timer);
            if (decoder.held.size > 0) this.#wait(decoder);
            picture.resolve(image ?? decodeOnPage(picture.bytes, picture.halved));
        };
        // A worker that can't run leaves every picture to the page, those on their way too.
        decoder.worker.onerror = () => this.#retire(this.#workers);
        return decoder;
    }

    /** Gives the worker the limit for its next answer. */
    #wait(decoder) {
        decoder.timer = setTimeout(() => this.#retire([decoder]), DECODE_LIMIT_MS);
    }

    /** Ends these workers, and gives the pictures that they hold to the page. */
    #retire(retired) {
        for (const decoder of retired) {
            clearTimeout(decoder.timer);
            decoder.worker.terminate();
            for (const { resolve, bytes, halved } of decoder.held.values()) resolve(decodeOnPage(bytes, halved));
            decoder.held.clear();
        }
        this.#workers = this.#workers.filter((decoder) => !retired.includes(decoder));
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
    /** Resolves to the picture's pixels premultiplied by alpha, halved if asked; or fails. */
    decode(bytes, halved = false) {
        return decoders ? decoders.decode(bytes, halved) : decodeOnPage(bytes, halved);
    },

    async encode(pixels, width, height, type, quality) {
        const context = newContext(width, height);
        context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
        const blob = await new Promise((resolve) => context.canvas.toBlob(resolve, type, quality));
        return new Uint8Array(await blob.arrayBuffer());
    },
};
