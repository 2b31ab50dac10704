/** A hidden page gets no display frames, yet its pings and turn clocks must go on. */
const HIDDEN_FRAME_MS = 100;
const LONGEST_TIMER_MS = 60_000;

/** The frame loop: one frame for all that was asked for, and nothing at all while nothing is. */
export class Frames {
    #run;
    #due = Infinity;
    #timer = 0;
    #request = 0;

    constructor(run) {
        this.#run = run;
        document.addEventListener('visibilitychange', () => this.#schedule());
    }

    wakeIn(delay) {
        const due = performance.now() + delay;
        if (due >= this.#due) return;
        this.#due = due;
        this.#schedule();
    }

    #schedule = () => {
        clearTimeout(this.#timer);
        cancelAnimationFrame(this.#request);
        if (this.#due === Infinity) return;

        const wait = this.#due - performance.now();
        if (document.hidden) {
            this.#timer = setTimeout(this.#frame, Math.min(Math.max(wait, HIDDEN_FRAME_MS), LONGEST_TIMER_MS));
        } else if (wait > 0) {
            this.#timer = setTimeout(this.#schedule, Math.min(wait, LONGEST_TIMER_MS));
        } else {
            this.#request = requestAnimationFrame(this.#frame);
            // Nor does a frame of another site get any while it is scrolled out of sight.
            this.#timer = setTimeout(this.#frame, 5 * HIDDEN_FRAME_MS);
        }
    };

    #frame = () => {
        this.#due = Infinity;
        this.#schedule();
        this.#run();
    };
}
