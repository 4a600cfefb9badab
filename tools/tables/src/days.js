// A date is a whole number: the days since 1 January 1970. It has no time zone, so neither has any arithmetic on it.

export const MS_PER_DAY = 86_400_000;
export const WEEKDAYS = ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat'];

export const modulo = (number, divisor) => ((number % divisor) + divisor) % divisor;
export const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

export const dayOf = (year, month, day) => Date.UTC(year, month - 1, day) / MS_PER_DAY;
export const iso = (day) => new Date(day * MS_PER_DAY).toISOString().slice(0, 10);
export const yearOf = (day) => new Date(day * MS_PER_DAY).getUTCFullYear();
export const daysOfYear = (year) => range(dayOf(year, 1, 1), dayOf(year, 12, 31));

export function fromIso(text) {
  const day = Date.parse(text) / MS_PER_DAY;
  if (!Number.isInteger(day) || iso(day) !== text) throw new Error(`"${text}" is no date`);
  return day;
}

/** 0 is Sunday. */
export const weekday = (day) => modulo(day + 4, 7);
export const isWeekend = (day) => weekday(day) % 6 === 0;

/** The day's place among the twelve earthly branches; 0 is the rat. */
export const branch = (day) => modulo(day + 5, 12);

export const HOLIDAY_YEARS = range(2013, 2027);
export const ALMANAC_YEARS = range(2014, 2027);
/** Rules are worked out a year further each way, for the days that the first and the last grid borrow. */
export const RULE_YEARS = range(2012, 2028);

export function cached(compute) {
  const results = new Map();
  return (...args) => {
    const key = args.join('|');
    if (!results.has(key)) results.set(key, compute(...args));
    return results.get(key);
  };
}
