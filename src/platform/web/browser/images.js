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
 * An AVIF picture's alpha is stored in the limited range, 16 to 235, and its file says so (docs/content-formats.md).
 * Chromium and WebKit widen it to the full range as they decode; Firefox hands it over as stored. This picture, eight
 * by eight white pixels of alpha 20 stored losslessly as 33 by the art tool's encoder, tells which this engine does.
 */
const ALPHA_PROBE = 'AAAAIGZ0eXBhdmlmAAAAAGF2aWZtaWYxbWlhZk1BMUEAAAGNbWV0YQAAAAAAAAAoaGRscgAAAAAAAAAAcGljdAAAAAAAAAAAAAAAAGxpYmF2aWYAAAAADnBpdG0AAAAAAAEAAAAsaWxvYwAAAABEAAACAAEAAAABAAAByAAAABcAAgAAAAEAAAG1AAAAEwAAAEJpaW5mAAAAAAACAAAAGmluZmUCAAAAAAEAAGF2MDFDb2xvcgAAAAAaaW5mZQIAAAAAAgAAYXYwMUFscGhhAAAAABppcmVmAAAAAAAAAA5hdXhsAAIAAQABAAAAw2lwcnAAAACdaXBjbwAAABRpc3BlAAAAAAAAAAgAAAAIAAAAEHBpeGkAAAAAAwgICAAAAAxhdjFDgSAAAAAAABNjb2xybmNseAABAA0ABoAAAAAOcGl4aQAAAAABCAAAAAxhdjFDgQAcAAAAADhhdXhDAAAAAHVybjptcGVnOm1wZWdCOmNpY3A6c3lzdGVtczphdXhpbGlhcnk6YWxwaGEAAAAAHmlwbWEAAAAAAAAAAgABBAECgwQAAgQBBYYHAAAAMm1kYXQSAAoFGAi/ZRAyCBAAABjhQbuQEgAKCDgIv2UBDQaQMgkQAAAAD/iPZ4M=';

/** Whether a picture's file, in a Uint8Array, is an AVIF one. */
const isAvif = (bytes) => bytes.length >= 12 && String.fromCharCode(...bytes.subarray(4, 12)) === 'ftypavif';

/**
 * Resolves to whether this engine hands over an AVIF's alpha as stored, drawing into a 2D context that `newContext`
 * makes. Runs in the workers too.
 */
async function leavesAlphaStored(newContext) {
    try {
        const bytes = Uint8Array.from(atob(ALPHA_PROBE), (letter) => letter.charCodeAt(0));
        const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
        const context = newContext(picture.width, picture.height);
        context.drawImage(picture, 0, 0);
        picture.close();
        return context.getImageData(0, 0, 1, 1).data[3] === 33;
    } catch {
        return false;
    }
}

/**
 * The pixels of a picture drawn into the context, as the program holds them: premultiplied by alpha, rounded as the
 * program's own conversion rounds, with alpha first widened from the limited range if asked. Halved, each side is
 * rounded up and each pixel is the mean of four, taken after premultiplying, so that no colour of a transparent pixel
 * shows at an edge. Runs in the workers too, where it is sent as text: it names nothing outside itself.
 */
function pixelsOf(context, width, height, halved, widened = false) {
    const whole = context.getImageData(0, 0, width, height).data;
    for (let i = 0; i < whole.length; i += 4) {
        if (widened) whole[i + 3] = Math.round(((whole[i + 3] - 16) * 255) / 219);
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

let pageLeavesAlphaStored;

async function decodeHere(bytes, halved) {
    // The bytes may lie in the program's memory, which is theirs only until the first wait.
    const file = new Blob([bytes]);
    const widened = isAvif(bytes) && (await (pageLeavesAlphaStored ??= leavesAlphaStored(newContext)));
    const picture = await createImageBitmap(file, { colorSpaceConversion: 'none' });
    const { width, height } = picture;
    const context = newContext(width, height);
    context.drawImage(picture, 0, 0);
    picture.close();
    return pixelsOf(context, width, height, halved, widened);
}

/** What each worker runs: turns a picture's file into the program's pixels, away from the page's frames. */
async function decodeForPage({ data: { id, bytes, halved } }) {
    try {
        const newContext = (width, height) => new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        const widened = isAvif(bytes) && (await (self.alphaStored ??= leavesAlphaStored(newContext)));
        const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
        const { width, height } = picture;
        const context = newContext(width, height);
        context.drawImage(picture, 0, 0);
        picture.close();
        const image = pixelsOf(context, width, height, halved, widened);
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
        const script = new Blob(
            [`const ALPHA_PROBE = '${ALPHA_PROBE}';\nconst isAvif = ${isAvif};\n${leavesAlphaStored}\n${pixelsOf}\n${decodeForPage}\nonmessage = decodeForPage;`],
            { type: 'text/javascript' },
        );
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
