// Shrinks the page itself (index.html, made from web/shell.html) after the build has copied it: its
// comments go, its style loses white space, and each inline script goes through Debian's terser (local
// names shortened; globals such as `Module` and the page's `sr...` hooks keep theirs). The markers that
// web/make-page.py fills in later survive: they are strings and file names, not comments.
//   NODE_PATH=/usr/share/nodejs node web/minify-page.cjs PAGE
// The page is replaced only when every script minified; an error leaves it as it was and fails the build.
'use strict';
const fs = require('fs');
const { minify } = require('terser');

const minifyStyle = (css) => css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
  .replace(/\s*([{};,>])\s*/g, '$1').replace(/:\s+/g, ':').replace(/;}/g, '}').trim();

async function main(path) {
  const html = fs.readFileSync(path, 'utf8');
  let out = html.replace(/<!--[\s\S]*?-->\n?/g, '')
    .replace(/<style>([\s\S]*?)<\/style>/g, (_, css) => `<style>${minifyStyle(css)}</style>`);
  const scripts = [...out.matchAll(/<script>([\s\S]*?)<\/script>/g)];
  for (const [whole, code] of scripts) {
    const result = await minify(code, { compress: { passes: 2 }, format: { comments: false } });
    if (!result.code) throw new Error('terser gave no output');
    out = out.replace(whole, () => `<script>${result.code}</script>`);
  }
  out = out.replace(/\n\s+/g, '\n');
  fs.writeFileSync(path + '.tmp', out);
  fs.renameSync(path + '.tmp', path);
  console.log(`minify-page: ${path}: ${html.length} -> ${out.length} bytes`);
}

if (process.argv.length !== 3) {
  console.error('usage: node web/minify-page.cjs PAGE');
  process.exit(2);
}
main(process.argv[2]).catch((e) => {
  console.error(`minify-page: ${process.argv[2]}: ${e.message || e}`);
  process.exit(1);
});
