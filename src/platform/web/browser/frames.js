/** A hidden page gets no display frames, yet its pings and turn clocks must go on. */
const HIDDEN_FRAME_MS = 100;
const LONGEST_TIMER_MS = 60_000;
/** Nor does a frame of another site get any while it is scrolled out of sight: after so long, one runs anyway. */
const BACKSTOP_MS = 5 * HIDDEN_FRAME_MS;

/**
 * The frame loop: one frame for all that was asked for, and nothing at all while nothing is. A display frame asked
 * for stays asked for until it runs, however often it is asked for again; timers are set only when what is due
 * changes, since setting and clearing them each frame is much of a slow phone's frame. What falls due at a time runs
 * in its timer, without a display frame, which would keep a phone awake for a ping or a clock's tick: a frame that
 * draws there is shown with the next display frame all the same, and one that goes on moving asks for that.
 */
export class Frames {
    #run;
    #due = Infinity;
    /** The timer set, and when it looks again; or, while hidden, the one that runs the next frame. */
    #timer = 0;
    #timerAt = 0;
    #timerRuns = false;
    /** The display frame asked for, and when it was asked for; 0 while none is. */
    #request = 0;
    #requestedAt = 0;
    #backstop = 0;
    #soon = 0;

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

    /**
     * A frame soon, in a task of its own, after a message or an event that may have changed nothing on screen. What
     * it did change has asked for a display frame by itself, and then that frame is the one.
     */
    soon() {
        if (document.hidden) return this.wakeIn(0);
        if (this.#soon !== 0 || this.#due <= performance.now()) return;
        this.#soon = setTimeout(this.#soonFrame, 0);
    }

    #soonFrame = () => {
        this.#soon = 0;
        if (this.#request === 0) this.#frame();
    };

    #schedule = () => {
        const now = performance.now();
        const wait = this.#due - now;
        if (this.#due === Infinity || document.hidden || wait > 0) this.#cancelRequest();
        // A timer that only looks again may stay; one that runs a frame while hidden may not.
        if (this.#timer !== 0 && (this.#timerRuns || document.hidden)) this.#clearTimer();
        if (this.#due === Infinity) return;

        if (document.hidden) {
            this.#timer = setTimeout(this.#hiddenFrame, Math.min(Math.max(wait, HIDDEN_FRAME_MS), LONGEST_TIMER_MS));
            this.#timerRuns = true;
        } else if (wait > 0) {
            const at = now + Math.min(wait, LONGEST_TIMER_MS);
            if (this.#timer !== 0 && this.#timerAt <= at) return;
            this.#clearTimer();
            this.#timer = setTimeout(this.#look, at - now);
            this.#timerAt = at;
        } else if (this.#request === 0) {
            this.#request = requestAnimationFrame(this.#displayFrame);
            this.#requestedAt = now;
            if (this.#backstop === 0) this.#backstop = setTimeout(this.#check, BACKSTOP_MS);
        }
    };

    #look = () => {
        this.#timer = 0;
        // While a display frame is on its way, that one runs what is due.
        if (this.#request === 0 && this.#due <= performance.now()) {
            this.#frame();
        } else {
            this.#schedule();
        }
    };

    #clearTimer() {
        clearTimeout(this.#timer);
        this.#timer = 0;
        this.#timerRuns = false;
    }

    /** The backstop runs the frame asked for if no display frame has come since; else it waits for the rest. */
    #check = () => {
        this.#backstop = 0;
        if (this.#request === 0) return;
        const left = this.#requestedAt + BACKSTOP_MS - performance.now();
        if (left > 0) {
            this.#backstop = setTimeout(this.#check, left);
        } else {
            this.#frame();
        }
    };

    #cancelRequest() {
        if (this.#request !== 0) cancelAnimationFrame(this.#request);
        this.#request = 0;
    }

    #displayFrame = () => {
        this.#request = 0;
        this.#frame();
    };

    #hiddenFrame = () => {
        this.#timer = 0;
        this.#timerRuns = false;
        this.#frame();
    };

    #frame = () => {
        this.#due = Infinity;
        this.#schedule();
        this.#run();
    };
}
