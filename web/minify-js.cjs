// Shrinks the page's script after Emscripten has written it: Debian's terser, with its names
// shortened at the top level too. The only global the page and its tests use is `Module` (the shell's
// settings in, the game's exported calls out), which keeps its name.
//   NODE_PATH=/usr/share/nodejs node web/minify-js.cjs SCRIPT
// The script is replaced only when terser succeeded; an error leaves it as it was and fails the build.
'use strict';
const fs = require('fs');
const { minify } = require('terser');

async function main(path) {
  const code = fs.readFileSync(path, 'utf8');
  const result = await minify(code, {
    toplevel: true,
    compress: { passes: 2 },
    mangle: { reserved: ['Module'] },
    format: { comments: false },
  });
  if (!result.code) throw new Error('terser gave no output');
  fs.writeFileSync(path + '.tmp', result.code);
  fs.renameSync(path + '.tmp', path);
  console.log(`minify-js: ${path}: ${code.length} -> ${result.code.length} bytes`);
}

if (process.argv.length !== 3) {
  console.error('usage: node web/minify-js.cjs SCRIPT');
  process.exit(2);
}
main(process.argv[2]).catch((e) => {
  console.error(`minify-js: ${process.argv[2]}: ${e.message || e}`);
  process.exit(1);
});
