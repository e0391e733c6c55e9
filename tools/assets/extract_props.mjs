// Usage: extract_props.mjs OUT FOLDER...
//
// Keeps OUT filled with exactly the pictures of the prop set that the folders' files name as "props/NAME".
// It runs in every build, so it opens the (large) set only when a name is new.

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const kSet = fileURLToPath(new URL('../../node_modules/@iconify-json/fluent-emoji-flat/icons.json', import.meta.url));
const kMostSuggestions = 8;
// A name that goes on with a parameter or a format field is not a whole name.
const kMention = /(?<![\w-])props\/([a-z0-9]+(?:-[a-z0-9]+)*)(?![\w/${-])/g;
const kCommentLine = /^[ \t]*(\/\/|# ).*/gm;

const blanks = (text) => ' '.repeat(text.length);

/** Maps each name to the place of its first mention. */
function findMentions(folders) {
    const mentions = new Map();
    const visit = (folder) => {
        for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
            const file = path.join(folder, entry.name);
            if (entry.isDirectory()) visit(file);
            if (!entry.isFile() || !/\.(yaml|cpp|h)$/.test(file)) continue;
            const text = fs.readFileSync(file, 'utf8');
            if (!text.includes('props/')) continue;
            for (const {1: name, index} of text.replace(kCommentLine, blanks).matchAll(kMention)) {
                if (!mentions.has(name)) mentions.set(name, `${file}:${text.slice(0, index).split('\n').length}`);
            }
        }
    };
    folders.forEach(visit);
    return mentions;
}

/** Undefined for a name that the set does not have. */
function svgOf(set, name) {
    const alias = Object.hasOwn(set.aliases, name) ? set.aliases[name] : undefined;
    if (!Object.hasOwn(set.icons, alias?.parent ?? name)) return undefined;
    const {body, width = set.width, height = set.height} = set.icons[alias?.parent ?? name];
    const drawing = alias?.hFlip ? `<g transform="translate(${width} 0) scale(-1 1)">${body}</g>` : body;
    const size = `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}"`;
    return `<svg xmlns="http://www.w3.org/2000/svg" ${size}>${drawing}</svg>\n`;
}

function suggestions(set, name) {
    const words = name.split('-');
    const shared = (other) => words.filter((word) => other.split('-').includes(word)).length;
    const near = Object.keys(set.icons).filter((other) => shared(other) > 0 || other.includes(name));
    near.sort((a, b) => shared(b) - shared(a) || a.length - b.length);
    return near.length ? `; it has ${near.slice(0, kMostSuggestions).join(', ')}` : '';
}

const [out, ...folders] = process.argv.slice(2);
const mentions = findMentions(folders);
const setChangedAt = fs.statSync(kSet).mtimeMs;

fs.mkdirSync(out, {recursive: true});
for (const file of fs.readdirSync(out)) {
    const isCurrent = fs.statSync(path.join(out, file)).mtimeMs >= setChangedAt;
    if (!(isCurrent && mentions.delete(path.basename(file, '.svg')))) fs.rmSync(path.join(out, file));
}

if (mentions.size > 0) {
    const set = JSON.parse(fs.readFileSync(kSet, 'utf8'));
    for (const [name, place] of mentions) {
        const svg = svgOf(set, name);
        if (svg) {
            fs.writeFileSync(path.join(out, `${name}.svg`), svg);
        } else if (!place.startsWith('tests')) {  // A test may ask for a missing picture on purpose.
            console.error(`${place}: the prop set has no "${name}"${suggestions(set, name)}`);
            process.exitCode = 1;
        }
    }
}
