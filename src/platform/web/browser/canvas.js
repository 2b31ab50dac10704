/** In the order of PointerEvent::Phase. */
const Phase = { HOVER: 0, DOWN: 1, MOVE: 2, UP: 3, CANCEL: 4, LEAVE: 5 };
const MOUSE = 0;
/** By the wheel event's `deltaMode`: pixels, lines, pages. */
const NOTCH = [100, 3, 1];
/** What the program asks of its WebGL context; the browser hands the program the context made here with them. */
const CONTEXT = { alpha: false, depth: false, antialias: false };

/** The canvas at the screen's true pixel density, with its pointers. */
export class Canvas {
    /**
     * Filled in by the program. The pointer's and the wheel's, the busiest, take plain numbers: `pointer(phase, id,
     * x, y)` and `wheel(x, y, notches)`, in the canvas's pixels; the others one value or none.
     */
    listeners = {};

    #element;
    #frames;
    #wanted;
    #pressed = new Set();

    constructor(element, frames) {
        this.#element = element;
        this.#frames = frames;
        element.getContext('webgl', CONTEXT);
        this.#measure();
        this.fit();
        new ResizeObserver(() => this.#resized()).observe(element);
        this.#watchDensity();
        this.#watchPointers();

        element.addEventListener('webglcontextlost', (event) => {
            event.preventDefault(); // asks for it back
            this.listeners.contextLost?.();
        });
        element.addEventListener('webglcontextrestored', () => this.listeners.contextRestored?.());
        window.addEventListener('focus', () => this.listeners.focus?.(true));
        window.addEventListener('blur', () => this.listeners.focus?.(false));
    }

    selector() {
        return `#${CSS.escape(this.#element.id)}`;
    }

    size() {
        return { width: this.#element.width, height: this.#element.height };
    }

    pixelRatio() {
        return devicePixelRatio;
    }

    screenSize() {
        return inTruePixels(screen);
    }

    isFullScreen() {
        return document.fullscreenElement === this.#element.parentElement;
    }

    setFullScreen(on) {
        if (on === this.isFullScreen()) return;
        const change = on ? this.#element.parentElement.requestFullscreen?.() : document.exitFullscreen();
        change?.catch(() => {}); // a page in another site's frame may not be allowed to
    }

    setHandCursor(on) {
        this.#element.style.cursor = on ? 'pointer' : '';
    }

    /** A new size blanks the canvas, so it is taken on only right before a frame. */
    fit() {
        const { width, height } = this.#wanted;
        if (width === this.#element.width && height === this.#element.height) return;
        Object.assign(this.#element, this.#wanted);
        this.listeners.resized?.(this.#wanted);
    }

    #measure() {
        this.#wanted = inTruePixels(this.#element.getBoundingClientRect());
    }

    #resized() {
        this.#measure();
        this.#frames.wakeIn(0);
    }

    #watchDensity() {
        const changed = () => {
            this.#resized();
            this.#watchDensity();
        };
        matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', changed, { once: true });
    }

    #watchPointers() {
        const on = (type, listener) => this.#element.addEventListener(type, listener, { passive: false });
        const release = (phase) => (event) => this.#pressed.delete(event.pointerId) && this.#report(phase, event);

        this.#element.style.touchAction = 'none';
        on('pointerdown', (event) => {
            if (event.button !== 0) return;
            this.#pressed.add(event.pointerId);
            this.#element.setPointerCapture(event.pointerId);
            if (!document.hasFocus()) window.focus();
            this.#report(Phase.DOWN, event);
        });
        on('pointermove', (event) => this.#report(this.#pressed.has(event.pointerId) ? Phase.MOVE : Phase.HOVER, event));
        on('pointerup', release(Phase.UP));
        on('pointercancel', release(Phase.CANCEL));
        on('pointerleave', (event) => this.#report(Phase.LEAVE, event));
        // The program decides when a press takes the focus from the input element.
        on('mousedown', (event) => event.preventDefault());
        on('contextmenu', (event) => event.preventDefault());
        on('wheel', (event) => {
            if (event.ctrlKey) return; // the browser's zoom
            event.preventDefault();
            const notches = (event.deltaY + event.deltaX) / NOTCH[event.deltaMode];
            const [x, y] = this.#place(event);
            this.listeners.wheel?.(x, y, notches);
        });
    }

    #report(phase, event) {
        const isFinger = event.pointerType === 'touch';
        if (isFinger && (phase === Phase.HOVER || phase === Phase.LEAVE)) return;
        const id = isFinger ? (event.pointerId & 0xffffff) + 1 : MOUSE;
        this.listeners.pointer?.(phase, id, ...this.#place(event));
    }

    /** Where the event lies on the canvas, in its pixels: [x, y]. */
    #place(event) {
        const box = this.#element.getBoundingClientRect();
        return [
            ((event.clientX - box.left) * this.#element.width) / box.width,
            ((event.clientY - box.top) * this.#element.height) / box.height,
        ];
    }
}

function inTruePixels({ width, height }) {
    const scaled = (length) => Math.max(1, Math.round(length * devicePixelRatio));
    return { width: scaled(width), height: scaled(height) };
}
