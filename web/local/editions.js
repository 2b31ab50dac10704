/** What `?edition=NAME` stands for: the title of its link, and the page parameters that select it. */
export const EDITIONS = {
    facebook: { title: 'Facebook', parameters: { fb: 'true' } },
    vk: { title: 'VK', parameters: { rs: 'true' } },
    ok: { title: 'OK', parameters: { rs: 'true' } },
    mailru: { title: 'Mail.ru', parameters: { rs: 'true' } },
    portal: { title: 'Vantelo', parameters: { vt: 'true' } },
    'portal-auto': { title: 'Vantelo, signed in', parameters: { vt_auto: 'true' } },
};
