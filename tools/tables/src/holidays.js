// A region's holidays: its named days, then its corrections, substitute days and eves.
import { HOLIDAY_YEARS, WEEKDAYS, cached, dayOf, isWeekend, iso, weekday, yearOf } from './days.js';
import { loadRegion, readData, readEntry } from './regions.js';
import { daysOf } from './rules.js';

const UNNAMED = 0;
const FIRST_NAMELESS_ID = 98;

/** The calendar colours these ids in a way of their own. */
const ROLES = { 'CN 9': 'workday', 'TW 13': 'workday', 'UA 16': 'workday', 'TH 8': 'partial' };

export const hasName = (id) => id < FIRST_NAMELESS_ID;
export const roleOf = (code, id) => (hasName(id) ? (ROLES[`${code} ${id}`] ?? 'holiday') : 'workday');

/** The days that the grids of a year can show. */
export const isShownIn = (year, day) => day >= dayOf(year - 1, 12, 25) && day <= dayOf(year + 1, 1, 14);
const isShown = (day) => HOLIDAY_YEARS.some((year) => isShownIn(year, day));

const recordsOf = (id, days) => days.map((day) => ({ day, id }));
const numbers = (text) => text.split(' ').map(Number);

function readCorrection(line, region) {
  const match = /^(add|drop|move) (\d+) @ (.+?) \| \S.*$/.exec(line);
  if (!match) throw new Error(`${region.code}: "${line}" is not "add|drop|move ID @ RULES | reason"`);
  return { verb: match[1], id: +match[2], days: daysOf(match[3], region) };
}

function corrected(records, { verb, id, days }) {
  if (verb === 'add') return [...records, ...recordsOf(id, days)];
  if (verb === 'drop') return records.filter((r) => r.id !== id || !days.includes(r.day));
  const years = days.map(yearOf);
  return [...records.filter((r) => r.id !== id || !years.includes(yearOf(r.day))), ...recordsOf(id, days)];
}

/** A holiday on one of the weekdays `when` gives the next weekday that is still free. */
function substituteDays(records, { when, skip = '', once }) {
  const weekdays = when.split(' ').map((name) => WEEKDAYS.indexOf(name));
  const skipped = [UNNAMED, ...numbers(skip)];
  const lost = new Set(
    records.filter((r) => weekdays.includes(weekday(r.day)) && !skipped.includes(r.id)).map((r) => r.day),
  );
  const taken = new Set(records.map((r) => r.day));
  return [...lost]
    .sort((a, b) => a - b)
    .filter((day) => !(once && lost.has(day - 1)))
    .map((day) => {
      let free = day;
      while (isWeekend(free) || taken.has(free)) free++;
      taken.add(free);
      return free;
    });
}

function eveDays(records, { before }) {
  const taken = new Set(records.map((r) => r.day));
  return records
    .filter((r) => numbers(before).includes(r.id))
    .map((r) => r.day - 1)
    .filter((day) => !isWeekend(day) && !taken.has(day));
}

/** In date order, without repeats, and without an unnamed record on a day that has a name. */
function tidied(records) {
  const named = new Set(records.filter((r) => r.id !== UNNAMED).map((r) => r.day));
  const unique = new Map(records.map((r) => [`${r.day} ${r.id}`, r]));
  return [...unique.values()]
    .filter((r) => isShown(r.day) && (r.id !== UNNAMED || !named.has(r.day)))
    .sort((a, b) => a.day - b.day || a.id - b.id);
}

/** A new version of a source must not bring a day off that nobody has looked at. */
function checkNothingIsLost(region, records, corrections) {
  const known = new Set(records.map((r) => r.day));
  const explained = (day) => known.has(day) || corrections.some((c) => c.verb === 'drop' && c.days.includes(day));
  const lost = region.published.filter(
    (r) => r.isDayOff && isShown(r.day) && weekday(r.day) !== 0 && !explained(r.day),
  );
  if (lost.length > 0) {
    throw new Error(
      `${region.code}: neither taken nor corrected: ${lost.map((r) => `${iso(r.day)} ${r.name}`).join(', ')}`,
    );
  }
}

/** Gives { records: [{ day, id }], names: Map from id to text }. */
export const holidaysOf = cached((code) => {
  const region = loadRegion(code);
  const entries = Object.entries(region.holidays).map(([id, entry]) => ({ id: +id, ...readEntry(entry, region) }));
  const corrections = (region.corrections ?? []).map((line) => readCorrection(line, region));

  const listed = entries.flatMap((e) => [...recordsOf(e.id, e.days), ...recordsOf(UNNAMED, e.substitutes)]);
  let records = corrections.reduce(corrected, listed);
  if (region.substitutes) records = [...records, ...recordsOf(UNNAMED, substituteDays(records, region.substitutes))];
  records = corrections.filter((c) => c.verb === 'drop' && c.id === UNNAMED).reduce(corrected, records);
  if (region.eves) records = [...records, ...recordsOf(+region.eves.id, eveDays(records, region.eves))];

  checkNothingIsLost(region, [...listed, ...records], corrections);
  return { records: tidied(records), names: new Map(entries.map((e) => [e.id, e.text])) };
});

/** The region's name lists, one for each of its sheets. */
export function holidayNameLists(code) {
  const region = loadRegion(code);
  const { names } = holidaysOf(code);
  const sheets = {
    [region.prefix]: { language: region.language, names: Object.fromEntries(names) },
    ...region.translations,
  };
  return Object.entries(sheets).map(([prefix, sheet]) => ({
    prefix,
    region: code,
    language: sheet.language,
    rows: +region.rows,
    weekdays: readData('weekdays')[sheet.language.split('-')[0]].split(' '),
    // Thai has no spaces between words; its names mark the places where they may break with "~".
    names: [...names.keys()].map((id) => ({
      id,
      text: sheet.names[id].replaceAll('~', '\u200B'),
      role: roleOf(code, id),
    })),
  }));
}
