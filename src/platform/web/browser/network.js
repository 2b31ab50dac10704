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

export const http = {
    blob: (bytes, type) => new Blob([bytes], { type }),

    /** A POST when there is a body. Rejects when no whole answer comes within the limits. */
    async send(address, body, timeLimit, sizeLimit, controller) {
        const timer = setTimeout(() => controller.abort(), timeLimit);
        try {
            const response = await fetch(address, { method: body ? 'POST' : 'GET', body, signal: controller.signal });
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
