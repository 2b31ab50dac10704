const CONNECT_LIMIT_MS = 10_000;

async function readUpTo(sizeLimit, stream) {
    const pieces = [];
    let size = 0;
    for (const reader = stream?.getReader(); reader; ) {
        const { done, value } = await reader.read();
        if (done) break;
        size += value.length;
        if (size > sizeLimit) throw new RangeError('the answer is too large');
        pieces.push(value);
    }
    // Most answers come in one piece; joining pieces through a Blob costs a slow phone a good part of a frame.
    if (pieces.length === 1) return pieces[0];
    const whole = new Uint8Array(size);
    let at = 0;
    for (const piece of pieces) {
        whole.set(piece, at);
        at += piece.length;
    }
    return whole;
}

/** As the program's HttpResponse has it: the host answered, but the browser keeps the answer from the page. */
const UNREADABLE = -1;
/** The other origins that have been found to refuse this page, which the console has been told of. */
const refusing = new Set();

/**
 * Whether a GET that failed at `address`, on another origin, failed because that host answers without allowing this
 * page's origin to read the answer: an opaque request, which needs no such leave, has an answer. A host that doesn't
 * answer at all fails both.
 */
async function refusesThisPage(address, signal) {
    const { origin } = new URL(address);
    if (origin === location.origin) return false;
    try {
        await fetch(address, { mode: 'no-cors', signal });
    } catch {
        return false;
    }
    if (refusing.has(origin)) return true;
    refusing.add(origin);
    console.error(`${origin} answers ${address} without letting this page read it. Each of its answers needs the header ` +
        `"Access-Control-Allow-Origin: ${location.origin}" (or "*"); until then the game can't show its pictures.`);
    return true;
}

export const http = {
    blob: (bytes, type) => new Blob([bytes], { type }),

    /** A POST when there is a body. Rejects when no whole answer comes within the limits. */
    async send(address, body, timeLimit, sizeLimit, controller) {
        const timer = setTimeout(() => controller.abort(), timeLimit);
        try {
            const response = await fetch(address, { method: body ? 'POST' : 'GET', body, signal: controller.signal }).catch(
                async (error) => {
                    if (body || controller.signal.aborted || !(await refusesThisPage(address, controller.signal))) throw error;
                    return null;
                },
            );
            if (!response) return { status: UNREADABLE, body: new Uint8Array() };
            return { status: response.status, body: await readUpTo(sizeLimit, response.body) };
        } finally {
            clearTimeout(timer);
            controller.abort();
        }
    },
};

/** A WebSocket that takes bytes before it is open. */
export class Stream {
    #socket = null;
    #unsent = [];

    constructor(address, opened, received, closed) {
        try {
            this.#socket = new WebSocket(address);
        } catch {
            setTimeout(closed);
            return;
        }
        const timer = setTimeout(() => this.close(), CONNECT_LIMIT_MS);
        Object.assign(this.#socket, {
            binaryType: 'arraybuffer',
            onopen: () => {
                clearTimeout(timer);
                for (const bytes of this.#unsent.splice(0)) this.#socket.send(bytes);
                opened();
            },
            onmessage: ({ data }) => (data instanceof ArrayBuffer ? received(new Uint8Array(data)) : this.close()),
            onclose: () => closed(),
        });
    }

    write(bytes) {
        if (this.#socket?.readyState === WebSocket.CONNECTING) this.#unsent.push(bytes.slice());
        if (this.#socket?.readyState === WebSocket.OPEN) this.#socket.send(bytes);
    }

    close() {
        this.#socket?.close();
    }
}
