// The dialogs of the site that network.js plays. Every text goes in as text, never as markup.

function make(tag, properties, ...children) {
    const element = Object.assign(document.createElement(tag), properties);
    element.append(...children.filter(Boolean));
    return element;
}

document.head.append(make('link', { rel: 'stylesheet', href: new URL('dialogs.css', import.meta.url) }));

/** Resolves to whether the visitor has agreed. */
function ask(heading, action, ...content) {
    const buttons = make('footer', {}, make('button', {}, 'Cancel'), make('button', { value: 'yes', autofocus: true }, action));
    const dialog = make('dialog', {}, make('form', { method: 'dialog' }, make('h2', {}, heading), ...content, buttons));
    document.body.append(dialog);
    dialog.showModal();
    return new Promise((resolve) => {
        dialog.onclose = () => {
            dialog.remove();
            resolve(dialog.returnValue === 'yes');
        };
    });
}

const paragraph = (text) => text && make('p', { dir: 'auto' }, text);

/** Resolves to the ids of the chosen people. */
export async function choosePeople(site, text, people) {
    const boxes = people.map(({ id }) => make('input', { type: 'checkbox', value: id }));
    const rows = people.map(({ name }, index) => make('label', {}, boxes[index], name));
    const agreed = await ask(`${site}: invite your friends`, 'Invite', paragraph(text), ...rows);
    return boxes.filter((box) => agreed && box.checked).map((box) => box.value);
}

export function confirmPost(site, { title, text, picture }) {
    const image = picture && make('img', { src: picture, alt: '' });
    return ask(`${site}: post to your wall`, 'Post', image, title && make('h3', { dir: 'auto' }, title), paragraph(text));
}
