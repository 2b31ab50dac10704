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

/** Fetches an answer whole, within `sizeLimit`, as `{ status, body }`; a GET that a host keeps from this page answers UNREADABLE. */
async function fetchWhole(address, body, sizeLimit, signal) {
    const response = await fetch(address, { method: body ? 'POST' : 'GET', body, signal }).catch(async (error) => {
        if (body || signal.aborted || !(await refusesThisPage(address, signal))) throw error;
        return null;
    });
    if (!response) return { status: UNREADABLE, body: new Uint8Array() };
    return { status: response.status, body: await readUpTo(sizeLimit, response.body) };
}

/**
 * What the worker runs: a POST's fetch, from a body's fields (`form`, pairs of a name and a text or a file) and the
 * size limit, answered with its status and body, or with nothing when it fails; `abort` ends one on its way.
 */
function postForPage() {
    const fetching = new Map();
    onmessage = async ({ data: { id, address, form, multipart, sizeLimit, abort } }) => {
        if (abort) return fetching.get(id)?.abort();
        const controller = new AbortController();
        fetching.set(id, controller);
        try {
            const body = multipart ? new FormData() : new URLSearchParams();
            for (const [name, value] of form) body.append(name, value);
            const answer = await fetchWhole(address, body, sizeLimit, controller.signal);
            postMessage({ id, answer }, [answer.body.buffer]);
        } catch {
            postMessage({ id, answer: null });
        } finally {
            fetching.delete(id);
        }
    };
}

/**
 * A worker that sends the program's POSTs (the event log's batches, the services' calls), since a `fetch` costs the
 * page's thread a good part of a slow phone's frame. The pictures and files come by GET on the page, where the
 * browser's cache and its timing of resources see them.
 */
class Poster {
    #worker;
    #waiting = new Map();
    #lastId = 0;

    constructor() {
        const script = new Blob(
            [`${readUpTo}\nconst UNREADABLE = ${UNREADABLE};\nconst refusesThisPage = async () => false;\n${fetchWhole}\n(${postForPage})();`],
            { type: 'text/javascript' },
        );
        this.#worker = new Worker(URL.createObjectURL(script));
        this.#worker.onmessage = ({ data: { id, answer } }) => {
            const waiting = this.#waiting.get(id);
            this.#waiting.delete(id);
            if (answer) waiting?.resolve(answer);
            else waiting?.reject(new Error('the request failed'));
        };
        // A worker that can't run leaves the requests to the page, those on their way too.
        this.#worker.onerror = () => {
            poster = null;
            for (const { reject } of this.#waiting.values()) reject(new Error('the worker stopped'));
            this.#waiting.clear();
        };
    }

    send(address, body, sizeLimit, signal) {
        const id = ++this.#lastId;
        const answer = new Promise((resolve, reject) => this.#waiting.set(id, { resolve, reject }));
        const form = [...body];
        this.#worker.postMessage({ id, address, form, multipart: body instanceof FormData, sizeLimit });
        signal.addEventListener(
            'abort',
            () => {
                const waiting = this.#waiting.get(id);
                if (!waiting) return;
                this.#waiting.delete(id);
                this.#worker.postMessage({ id, abort: true });
                waiting.reject(new Error('aborted'));
            },
            { once: true },
        );
        return answer;
    }
}

let poster = null;
try {
    if (typeof Worker === 'function') poster = new Poster();
} catch {
    // A page that may not start workers sends its requests itself.
}

export const http = {
    blob: (bytes, type) => new Blob([bytes], { type }),

    /** A POST when there is a body. Rejects when no whole answer comes within the limits. */
    async send(address, body, timeLimit, sizeLimit, controller) {
        const timer = setTimeout(() => controller.abort(), timeLimit);
        try {
            if (body && poster) return await poster.send(address, body, sizeLimit, controller.signal);
            return await fetchWhole(address, body, sizeLimit, controller.signal);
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
