/** What `?edition=NAME` stands for: the title of its link, and the page parameters that its host would pass. */
export const EDITIONS = {
    facebook: { title: 'Facebook', parameters: { fb: 'true' } },
    vk: { title: 'VK', parameters: { rs: 'true' } },
    ok: { title: 'OK', parameters: { rs: 'true', application_key: 'local' } },
    mailru: { title: 'Mail.ru', parameters: { rs: 'true' } },
    portal: { title: 'Vantelo', parameters: { vt: 'true' } },
    'portal-auto': { title: 'Vantelo, signed in', parameters: { vt_auto: 'true' } },
};
