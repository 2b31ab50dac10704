import { cssColor, cssFont } from './fonts.js';

/** As KeyboardTextInput::MAX_CHARACTERS. */
const MAX_LENGTH = 1000;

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
        const length = (pixels) => `${pixels * toPage}px`;
        Object.assign(element.style, {
            all: 'unset',
            position: 'absolute',
            left: length(field.x),
            top: length(field.y),
            width: length(field.width),
            height: length(field.height),
            font: cssFont(field.face, field.size * toPage),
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
