const SAMPLE_RATE = 44100;

/** Sound effects. A browser keeps a page silent until the player has touched it. */
export class Sounds {
    #effects = new Map();
    #output = null;

    constructor() {
        const unlock = () => (this.#output ??= new AudioContext()).resume();
        for (const gesture of ['mousedown', 'pointerup', 'keydown']) window.addEventListener(gesture, unlock, true);
    }

    load(name, file) {
        new OfflineAudioContext(1, 1, SAMPLE_RATE).decodeAudioData(file.slice().buffer).then(
            (effect) => this.#effects.set(name, effect),
            () => this.#effects.delete(name),
        );
    }

    play(name) {
        const buffer = this.#effects.get(name);
        if (!buffer || this.#output?.state !== 'running') return;
        const voice = new AudioBufferSourceNode(this.#output, { buffer });
        voice.connect(this.#output.destination);
        voice.start();
    }
}
