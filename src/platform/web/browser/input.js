import { cssColor, cssFont } from './fonts.js';

/** As KeyboardTextInput::MAX_CHARACTERS. */
const MAX_LENGTH = 1000;
/**
 * iOS's browsers zoom the page into an input whose font is smaller than this as it takes the focus. A smaller text
 * is set at this size in an element scaled down to the size wanted, whose font they take as it is.
 */
const LEAST_UNZOOMED_SIZE = 16;

/** The input element, laid over the canvas while a field is being edited. */
export class Input {
    #canvas;
    #element = null;
    #listening = null;

    constructor(canvas) {
        this.#canvas = canvas;
    }

    open(field, report) {
        const element = Object.assign(document.createElement('input'), {
            value: field.text,
            dir: field.rightToLeft ? 'rtl' : 'ltr',
            maxLength: MAX_LENGTH,
            autocomplete: 'off',
            spellcheck: false,
            enterKeyHint: 'send',
        });
        const toPage = this.#canvas.clientWidth / this.#canvas.width;
        const scale = Math.min(1, (field.size * toPage) / LEAST_UNZOOMED_SIZE);
        const length = (pixels) => `${pixels * toPage}px`;
        const unscaled = (pixels) => length(pixels / scale);
        Object.assign(element.style, {
            all: 'unset',
            position: 'absolute',
            left: length(field.x),
            top: length(field.y),
            width: unscaled(field.width),
            height: unscaled(field.height),
            font: cssFont(field.face, (field.size * toPage) / scale),
            transform: `scale(${scale})`,
            transformOrigin: '0 0',
            color: cssColor(field.color),
            cursor: 'text',
        });
        this.#canvas.after(element);
        element.focus({ preventScroll: true });
        this.#element = element;

        this.#listening = new AbortController();
        const on = (type, listener) => element.addEventListener(type, listener, { signal: this.#listening.signal });
        on('input', () => {
            report({ type: 'changed', text: element.value, beforeCaret: element.value.slice(0, element.selectionEnd) });
        });
        on('keydown', ({ key, isComposing }) => {
            if (isComposing) return;
            if (key === 'Enter') report({ type: 'submitted' });
            if (key === 'Escape') report({ type: 'ended' });
        });
        // A page function that the program calls may move the focus, so this waits for that call to return.
        on('blur', () => queueMicrotask(() => report({ type: 'ended' })));
    }

    setText(text) {
        if (this.#element) this.#element.value = text;
    }

    close() {
        this.#listening.abort();
        this.#element.remove();
        this.#element = null;
    }
}
