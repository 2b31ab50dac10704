// Reads the game link's bytes as its frames, in the wire format that docs/protocol.md describes.

/** Reads the fields of one frame from `bytes`, a string of latin1 characters, one a byte. */
class Reader {
    #at = 0;

    constructor(bytes) {
        this.bytes = bytes;
    }

    byte() {
        if (this.#at >= this.bytes.length) throw new RangeError('the frame ends early');
        return this.bytes.charCodeAt(this.#at++);
    }

    count() {
        let value = 0;
        for (let shift = 0; ; shift += 7) {
            const byte = this.byte();
            value += (byte & 0x7f) * 2 ** shift;
            if (byte < 0x80) return value;
        }
    }

    int() {
        const zigzag = this.count();
        return zigzag % 2 ? -(zigzag + 1) / 2 : zigzag / 2;
    }

    text() {
        const length = this.count();
        const bytes = Uint8Array.from(this.bytes.slice(this.#at, (this.#at += length)), (c) => c.charCodeAt(0));
        return new TextDecoder().decode(bytes);
    }

    list(item) {
        return Array.from({ length: this.count() }, () => item());
    }

    map() {
        const map = {};
        for (let entries = this.count(); entries > 0; --entries) {
            const key = this.text();
            const tag = this.byte();
            map[key] = [
                () => this.byte() === 1,
                () => this.int(),
                () => this.text(),
                () => this.list(() => this.int()),
                () => this.list(() => this.text()),
                () => this.map(),
                () => this.list(() => this.map()),
            ][tag]();
        }
        return map;
    }
}

/** What the frames of the types that the tests look at hold; others are read as their type alone. */
const FIELDS = {
    0x07: (read) => ({ pluginName: read.text(), zoneId: read.int(), roomId: read.int(), payload: read.map() }),
    0x08: (read) => ({ zoneId: read.int(), roomId: read.int(), text: read.text() }),
    0x87: (read) => ({ payload: read.map() }),
    0x88: (read) => ({ text: read.text() }),
};

/** The whole frames of a direction of the link, each as its `type` and fields; a plug-in message's `action` too. */
export function decodeLink(bytes) {
    const frames = [];
    for (let at = 0; at + 4 <= bytes.length; ) {
        const length = [0, 1, 2, 3].reduce((sum, index) => sum * 256 + bytes.charCodeAt(at + index), 0);
        if (at + 4 + length > bytes.length) break;
        const read = new Reader(bytes.slice(at + 4, at + 4 + length));
        at += 4 + length;
        read.byte();
        const type = read.byte();
        const frame = { type, ...FIELDS[type]?.(read) };
        if (frame.payload) frame.action = frame.payload.action;
        frames.push(frame);
    }
    return frames;
}

/** The plug-in messages among `frames` whose action is `action`. */
export const actionsNamed = (frames, action) => frames.filter((frame) => frame.action === action);
