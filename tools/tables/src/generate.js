// Writes assets/Data/Xml, assets/Data/Icons.json and assets/Names. With --check it only says what would change.
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { allFiles } from './files.js';

const ASSETS = fileURLToPath(new URL('../../../assets/', import.meta.url));
const GENERATED_FOLDERS = ['Data/Xml', 'Names'];

function filesUnder(path) {
  const full = join(ASSETS, path);
  if (!existsSync(full)) return [];
  return statSync(full).isDirectory() ? readdirSync(full).flatMap((name) => filesUnder(`${path}/${name}`)) : [path];
}

const files = new Map(allFiles());
const isCurrent = (path) =>
  existsSync(join(ASSETS, path)) && readFileSync(join(ASSETS, path), 'utf8') === files.get(path);
const changed = [...files.keys()].filter((path) => !isCurrent(path));
const stale = GENERATED_FOLDERS.flatMap(filesUnder).filter((path) => !files.has(path));

if (process.argv.includes('--check')) {
  for (const path of [...changed, ...stale]) console.error(`out of date: assets/${path}`);
  if (changed.length + stale.length > 0) process.exitCode = 1;
  else console.log(`All ${files.size} generated files are current.`);
} else {
  for (const path of stale) rmSync(join(ASSETS, path));
  for (const path of changed) {
    mkdirSync(dirname(join(ASSETS, path)), { recursive: true });
    writeFileSync(join(ASSETS, path), files.get(path));
  }
  console.log(`${files.size} files: ${changed.length} written, ${stale.length} removed.`);
}
