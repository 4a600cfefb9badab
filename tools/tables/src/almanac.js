// A region's almanac: the entries { day, shift, tag, id } of its event tables, its daily sets and its sheet.
import { javaneseMonths, lunarMonths, wuku } from './calendars.js';
import { DAILY_SETS } from './daily.js';
import { ALMANAC_YEARS, cached, daysOfYear, isWeekend, weekday, yearOf } from './days.js';
import { hasName, holidaysOf } from './holidays.js';
import { loadRegion, readData, readEntry } from './regions.js';
import { daysOf } from './rules.js';
import { Sheet } from './sheet.js';
import { localDay, moonQuarters, sunDay } from './sky.js';

const MOON_PHASES = [
  ['新月', 'newMoon'],
  ['上弦', 'firstQuarter'],
  ['満月', 'fullMoon'],
  ['下弦', 'lastQuarter'],
];
const STRIP_KINDS = [
  { key: 'festivals', tag: '五節句', role: 'season' },
  { key: 'seasons', tag: '雑節', role: 'season' },
  { key: 'events', tag: 'イベント', role: 'event' },
];
/** Strips fit between the cell's bottom and the moon mark. */
const STRIPS_PER_CELL = 3;
/** The last Hijri numbers lie in the first row of the Javanese months. */
const FIRST_JAVANESE_TILE = 6;

const words = (name) => readData('almanac')[name].split(/\s+/);
const entry = (day, tag, id, shift = 0) => ({ day, shift, tag, id });
const isCovered = (day) => ALMANAC_YEARS.includes(yearOf(day));

/** Hands out the strips of each day from the bottom up, above the holiday's name. */
class Strips {
  constructor(region) {
    const named = holidaysOf(region.code).records.filter((record) => hasName(record.id));
    this.used = new Map(named.map((record) => [record.day, +region.rows]));
  }

  /** The entries for the lines of one name, or none if the cell has no room for them all. */
  place(day, tag, lines) {
    const used = this.used.get(day) ?? 0;
    if (used + lines.length > STRIPS_PER_CELL) return [];
    this.used.set(day, used + lines.length);
    return lines.map((line, i) => entry(day, tag, line, used + lines.length - 1 - i));
  }
}

function moonPhases(region, sheet) {
  const mirrored = region.hemisphere === 'south' ? { southern: true } : {};
  MOON_PHASES.forEach(([id, role], index) =>
    sheet.add('月相', id, { block: 'moon', index, text: '', align: 'left', role, ...mirrored }),
  );
  return moonQuarters().map((q) => entry(localDay(q.instant, region.timeZone), '月相', MOON_PHASES[q.quarter][0]));
}

function solarTerms(region, sheet) {
  const texts = words(`solarTerms-${region.solarTerms}`);
  return words('solarTerms-ja').flatMap((id, index) => {
    sheet.add('二十四節気', id, { block: 'solarTerm', index, text: texts[index], role: 'solarTerm' });
    return ALMANAC_YEARS.map((year) =>
      entry(sunDay(year, (285 + 15 * index) % 360, region.timeZone), '二十四節気', id),
    );
  });
}

// A weekday off is a bank holiday in all four nations, unless the region file gives it to some of them.
function bankHolidays(region, sheet) {
  sheet.add('BH', 'BH', { block: 'bankHoliday', index: 0, role: 'bankLabel', align: 'center', span: [0, 0.875] });
  ['EWSN', 'EWN', 'S', 'N'].forEach((id, i) =>
    sheet.add('BH', id, { block: 'bankHoliday', index: i + 1, role: 'bankRegions', align: 'center' }),
  );
  const marks = new Map(
    holidaysOf(region.code)
      .records.filter((r) => !isWeekend(r.day))
      .map((r) => [r.day, 'EWSN']),
  );
  for (const [nations, rules] of Object.entries(region.bankHolidays)) {
    for (const day of daysOf(rules, region)) marks.set(day, nations);
  }
  return [...marks].map(([day, id]) => entry(day, 'BH', id));
}

function schoolHolidays(region, sheet) {
  const { zones, mark } = region.school;
  const zonesByDay = new Map();
  for (const [letters, rules] of Object.entries(zones)) {
    for (const day of daysOf(rules, region)) zonesByDay.set(day, [...(zonesByDay.get(day) ?? []), ...letters]);
  }
  ['A', 'B', 'C', 'AB', 'AC', 'BC', 'ABC'].forEach((id, index) =>
    sheet.add('学校', id, { block: 'schoolHoliday', index, text: mark ?? id, role: 'school', align: 'center' }),
  );
  return [...zonesByDay].map(([day, letters]) => entry(day, '学校', letters.sort().join('')));
}

function javanese(sheet, strips) {
  const weeks = words('wuku');
  const months = words('javaneseMonths').map((name) => name.replace('_', ' '));
  weeks.forEach((id, index) => sheet.add('ウク暦', id, { block: 'wuku', index, role: 'wuku', align: 'center' }));
  months.forEach((id, i) =>
    sheet.add('ジャワ暦', id, {
      block: 'javaneseMonth',
      index: FIRST_JAVANESE_TILE + i,
      text: `1 ${id}`,
      role: 'javaneseMonth',
      align: 'center',
    }),
  );
  const sundays = ALMANAC_YEARS.flatMap(daysOfYear).filter((day) => weekday(day) === 0);
  return [
    ...sundays.flatMap((day) => strips.place(day, 'ウク暦', [weeks[wuku(day)]])),
    ...javaneseMonths().map((month) => entry(month.start, 'ジャワ暦', months[month.number - 1])),
  ];
}

// A lunar table cannot tell a leap month from the month before it, so an event names it.
function leapMonthEvents(region) {
  return lunarMonths(region.lunarZone)
    .filter((month) => month.leap && isCovered(month.start))
    .map((month) => ({
      text: region.leapMonth.replace('{n}', month.number).replace('{c}', '正二三四五六七八九十冬腊'[month.number - 1]),
      days: [month.start],
    }));
}

function namedDays(region, sheet, strips) {
  return STRIP_KINDS.flatMap(({ key, tag, role }) => {
    const events = (region[key] ?? []).map((line) => readEntry(line, region));
    if (key === 'events' && region.leapMonth) events.push(...leapMonthEvents(region));
    return events.flatMap(({ text, days }) => {
      const lines = text.split(' / ');
      for (const line of lines.filter((id) => !sheet.map.some((row) => row.id === id && row.tag === tag))) {
        sheet.add(tag, line, { block: 'event', index: sheet.count('event'), role, align: 'center' });
      }
      return days.flatMap((day) => strips.place(day, tag, lines));
    });
  });
}

/** Gives { entries, dailySets, sheet }, or nothing for a region without almanac. */
export const almanacOf = cached((code) => {
  const region = loadRegion(code);
  if (!region.events) return undefined;
  const sheet = new Sheet();
  const strips = new Strips(region);
  const entries = [
    ...moonPhases(region, sheet),
    ...(region.solarTerms ? solarTerms(region, sheet) : []),
    ...(region.bankHolidays ? bankHolidays(region, sheet) : []),
    ...(region.school ? schoolHolidays(region, sheet) : []),
    ...(region.javanese ? javanese(sheet, strips) : []),
    ...namedDays(region, sheet, strips),
  ];
  const dailySets = (region.daily ?? []).map((name) => DAILY_SETS[name](region, sheet));
  return { entries: entries.filter((e) => isCovered(e.day)).sort((a, b) => a.day - b.day), dailySets, sheet };
});
