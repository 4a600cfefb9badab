// Prints a region's days for proof-reading: node src/show.js REGION YEAR...
import { almanacOf } from './almanac.js';
import { WEEKDAYS, iso, weekday, yearOf } from './days.js';
import { holidaysOf } from './holidays.js';

const [code, ...years] = process.argv.slice(2);
const { records, names } = holidaysOf(code);
const lines = [
  ...records.map(({ day, id }) => ({ day, text: `${id} ${names.get(id) ?? ''}` })),
  ...(almanacOf(code)?.entries ?? []).map(({ day, id }) => ({ day, text: `    ${id}` })),
];
for (const { day, text } of lines.sort((a, b) => a.day - b.day)) {
  if (years.includes(`${yearOf(day)}`)) console.log(iso(day), WEEKDAYS[weekday(day)], text);
}
