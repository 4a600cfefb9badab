// Reads the committed files as the app and the painter do, without the generator.
import { readFileSync, readdirSync } from 'node:fs';

const ASSETS = new URL('../../../assets/', import.meta.url);

export const text = (path) => readFileSync(new URL(path, ASSETS), 'utf8');
export const jsonFiles = (folder) =>
  readdirSync(new URL(folder, ASSETS)).map((name) => JSON.parse(text(folder + name)));
export const years = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

const rowsIn = (xml) =>
  [...xml.matchAll(/<data (.*?)\/>/g)].map(([, attributes]) => {
    const row = Object.fromEntries([...attributes.matchAll(/(\w+)="(.*?)"/g)].map(([, key, value]) => [key, value]));
    return { ...row, date: `${row.year}-${row.month}-${row.day}` };
  });

export const rows = (path) => rowsIn(text(`Data/Xml/${path}.xml`));

export function holidayRows(region, year) {
  if (year > 2020) return rows(`Holiday/${year}/${region}_${year}`);
  return rowsIn(
    text(`Data/Xml/Holiday/Holiday_${year}.xml`).split(`locale="${region}"`)[1].split('</HOLIDAY_DATA>')[0],
  );
}

/** The ids that a table holds for a date; `path` lacks only the year. */
export const idsOn = (path, date) =>
  rows(path + date.slice(0, 4))
    .filter((row) => row.date === date)
    .map((row) => row.id);
export const holidayIdsOn = (region, date) =>
  holidayRows(region, +date.slice(0, 4))
    .filter((row) => row.date === date)
    .map((row) => +row.id);
