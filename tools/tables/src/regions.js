// Reads the region files; README.md describes them.
import { readFileSync, readdirSync } from 'node:fs';
import yaml from 'js-yaml';
import { hijriMonths } from './calendars.js';
import { cached } from './days.js';
import { daysOf } from './rules.js';
import { sourceRecords } from './sources.js';

const DATA = new URL('../data/', import.meta.url);

/** Every value stays text: YAML would otherwise make dates and numbers of some rules. */
export const readData = cached((name) =>
  yaml.load(readFileSync(new URL(`${name}.yaml`, DATA), 'utf8'), { schema: yaml.FAILSAFE_SCHEMA }),
);

export const REGION_CODES = readdirSync(new URL('regions/', DATA))
  .map((file) => file.replace('.yaml', ''))
  .sort();

export const loadRegion = cached((code) => {
  const file = readData(`regions/${code}`);
  const region = { code, prefix: code, rows: '1', source: 'date-holidays', lunarZone: file.timeZone, ...file };
  if (file.hijri) region.hijriMonths = hijriMonths(file.hijri, file.timeZone);
  region.published = sourceRecords(region.source, code.slice(0, 2));
  return region;
});

const plain = (name) => name.toLowerCase().replaceAll('’', "'");

function publishedAs(name, region) {
  const pattern = new RegExp(`^${plain(name).replace(/[.()]/g, '\\$&').replaceAll('*', '.*')}$`);
  const records = region.published.filter((record) => pattern.test(plain(record.name)));
  if (records.length === 0) throw new Error(`${region.code}: ${region.source} has no "${name}"`);
  return records;
}

/** Reads "text", "text = published name", "text @ rules" or "text @ corrections". */
export function readEntry(entry, region) {
  const [, text, sign, rest] = /^(.*?)(?: ?([=@]) (.+))?$/.exec(entry);
  if (sign === '@') return { text, days: rest === 'corrections' ? [] : daysOf(rest, region), substitutes: [] };
  const records = publishedAs(rest ?? text.replace(' / ', ' '), region);
  const days = (isSubstitute) => records.filter((r) => Boolean(r.isSubstitute) === isSubstitute).map((r) => r.day);
  return { text, days: days(false), substitutes: days(true) };
}
