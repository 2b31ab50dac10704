function asText(value) {
    if (typeof value === 'string') return value;
    try {
        return value === null ? '' : (JSON.stringify(value) ?? '');
    } catch {
        return ''; // such as the window that window.open returns
    }
}

function textOrNull(action) {
    try {
        return asText(action());
    } catch {
        return null;
    }
}

/** Calls into the page's script, and the page's way back: `brindel.<callback>(...)`. */
export class PageBridge {
    #callbacks = (window.brindel = Object.create(null));

    /** The callbacks can be reached from the game's `element` too. */
    constructor(parameters, element) {
        element.brindel = this.#callbacks;
        /** Name, value, name, value and so on. */
        this.parameters = Object.entries(parameters).flat().map(asText);
    }

    call(dottedName, values) {
        return textOrNull(() => {
            const names = dottedName.split('.');
            const method = names.pop();
            return names.reduce((owner, name) => owner[name], window)[method](...values);
        });
    }

    run(script) {
        return textOrNull(() => window.eval(script));
    }

    /** Returns the function that withdraws the callback, unless another has replaced it. */
    offer(name, callback) {
        const offered = (...values) => {
            setTimeout(callback, 0, values.map(asText));
        };
        this.#callbacks[name] = offered;
        return () => {
            if (this.#callbacks[name] === offered) delete this.#callbacks[name];
        };
    }
}
