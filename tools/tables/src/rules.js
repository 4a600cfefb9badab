// The rules in which the region files give dates; README.md lists their forms.
import { lunarMonths, orthodoxEaster, thaiFeastMonths, westernEaster } from './calendars.js';
import { RULE_YEARS, WEEKDAYS, branch, dayOf, fromIso, isWeekend, modulo, range, weekday, yearOf } from './days.js';
import { sunDay } from './sky.js';

const onOrAfter = (day, name) => day + modulo(WEEKDAYS.indexOf(name) - weekday(day), 7);
const inMonths = (months, year, number, day) =>
  months
    .filter((m) => m.number === +number && !m.leap)
    .map((m) => m.start + +day - 1)
    .filter((d) => yearOf(d) === year);

/** Dates as written: one without a year takes the year before it, and a range may run over New Year. */
function listedDays(text) {
  let year;
  return text.split(' ').flatMap((word) => {
    const [from, to] = word.split('..');
    if (from.length === 10) year = +from.slice(0, 4);
    const first = fromIso(`${year}-${from.slice(-5)}`);
    return to ? range(first, fromIso(`${to < from.slice(-5) ? year + 1 : year}-${to}`)) : [first];
  });
}

const WEEKDAY = `(${WEEKDAYS.join('|')})`;

// Each form gives the days of one year.
const FORMS = [
  [/^(\d\d-\d\d)$/, (year, _, date) => fromIso(`${year}-${date}`)],
  [/^(\d{4}-[-\d. ]+)$/, (year, _, list) => listedDays(list).filter((day) => yearOf(day) === year)],
  [/^easter$/, westernEaster],
  [/^orthodox$/, orthodoxEaster],
  [
    `^([1-4])(?:st|nd|rd|th) ${WEEKDAY} of (\\d\\d)$`,
    (year, _, n, name, month) => onOrAfter(dayOf(year, +month, 7 * n - 6), name),
  ],
  [`^last ${WEEKDAY} of (\\d\\d)$`, (year, _, name, month) => onOrAfter(dayOf(year, +month + 1, -6), name)],
  [`^${WEEKDAY} from (\\d\\d-\\d\\d)$`, (year, _, name, date) => onOrAfter(fromIso(`${year}-${date}`), name)],
  [/^lunar (\d\d)-(\d\d)$/, (year, region, ...date) => inMonths(lunarMonths(region.lunarZone), year, ...date)],
  [/^hijri (\d\d)-(\d\d)$/, (year, region, ...date) => inMonths(region.hijriMonths, year, ...date)],
  [/^thai (\d\d)-(\d\d)$/, (year, _, ...date) => inMonths(thaiFeastMonths(), year, ...date)],
  [/^sun at (\d+)$/, (year, region, longitude) => sunDay(year, +longitude, region.timeZone)],
  [
    /^ox days of midsummer$/,
    (year, { timeZone }) =>
      range(sunDay(year, 117, timeZone), sunDay(year, 135, timeZone) - 1).filter((day) => branch(day) === 1),
  ],
];

const RULE = /^(.+?)(?: ([+-]\d+))?(?: x(\d+))?( or monday)?(?: in (\d{4})?\.\.(\d{4})?)?(?: except ([\d ]+))?$/;

function daysOfRule(rule, region) {
  const [, base, offset = 0, count = 1, orMonday, from = 0, to = Infinity, except = ''] = RULE.exec(rule);
  const form = FORMS.find(([pattern]) => base.match(pattern));
  if (!form) throw new Error(`${region.code}: cannot read the rule "${rule}"`);
  const [pattern, daysIn] = form;
  return RULE_YEARS.filter((year) => year >= from && year <= to && !except.includes(year))
    .flatMap((year) => daysIn(year, region, ...base.match(pattern).slice(1)))
    .flatMap((day) => range(day + +offset, day + +offset + +count - 1))
    .map((day) => (orMonday && isWeekend(day) ? onOrAfter(day, 'mon') : day));
}

/** All days, in the rule years, of rules separated by semicolons. */
export const daysOf = (rules, region) => rules.split(';').flatMap((rule) => daysOfRule(rule.trim(), region));
