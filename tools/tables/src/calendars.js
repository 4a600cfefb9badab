// The other calendars. Each is a list of months: { start, length, number (1 to 12), leap }.
import { RULE_YEARS, cached, dayOf, fromIso, modulo, range, weekday, yearOf } from './days.js';
import { crescentAtSunset, localDay, newMoons, sunDay } from './sky.js';

const withLengths = (months) =>
  months.slice(0, -1).map((month, i) => ({ ...month, length: months[i + 1].start - month.start }));

/** The month that holds a day, with the day's number in it. */
export function dateIn(months, day) {
  const month = months.findLast((m) => m.start <= day);
  return { ...month, day: day - month.start + 1 };
}

/**
 * The East Asian lunisolar calendar at one meridian. The winter solstice lies in month 11; when thirteen months pass
 * between two of those, the first without a principal solar term repeats the number before it.
 */
export const lunarMonths = cached((timeZone) => {
  const starts = newMoons().map((instant) => localDay(instant, timeZone));
  const eleventh = (year) => starts.findLastIndex((start) => start <= sunDay(year, 270, timeZone));
  const months = [];
  for (const year of [...RULE_YEARS, RULE_YEARS.at(-1) + 1]) {
    const indices = range(eleventh(year - 1), eleventh(year) - 1);
    const terms = [sunDay(year - 1, 270, timeZone), ...range(0, 11).map((i) => sunDay(year, 30 * i, timeZone))];
    const lacksTerm = (i) => !terms.some((term) => term >= starts[i] && term < starts[i + 1]);
    const leapIndex = indices.length === 13 ? indices.find(lacksTerm) : -1;
    let number = 10;
    for (const i of indices) {
      if (i !== leapIndex) number = (number % 12) + 1;
      months.push({ start: starts[i], number, leap: i === leapIndex });
    }
  }
  return withLengths(months);
});

const CRESCENT_RULE_OF_2022 = dayOf(2022, 1, 1);
const MUHARRAM_1447 = dayOf(2025, 6, 27);
const SYNODIC_MONTH = 29.530589;

function crescentCounts(day, places, newMoon) {
  const views = places.map((place) => crescentAtSunset(day, place, newMoon));
  const [altitude, elongation, age] = ['altitude', 'elongation', 'age'].map((key) =>
    Math.max(...views.map((v) => v[key])),
  );
  if (day >= CRESCENT_RULE_OF_2022) return age > 0 && altitude >= 3 && elongation >= 6.4;
  return age > 0 && altitude >= 2 && (elongation >= 3 || age >= 8);
}

/**
 * Hijri months by the crescent rule that Indonesia, Malaysia and Singapore share: a month starts after the first
 * sunset at which each limit is met at one of the region's `places`. An `announced` start overrules a computed one.
 */
export function hijriMonths({ places, announced = [] }, timeZone) {
  const sites = places.map((place) => place.map(Number));
  const announcedDays = announced.map((entry) => fromIso(entry.slice(0, 10)));
  let previous;
  return withLengths(
    newMoons().map((newMoon) => {
      let evening = localDay(newMoon, timeZone);
      while (!crescentCounts(evening, sites, newMoon)) evening++;
      let start = announcedDays.find((day) => Math.abs(day - evening) < 4) ?? evening + 1;
      if (previous) start = Math.min(Math.max(start, previous + 29), previous + 30);
      previous = start;
      return { start, number: modulo(Math.round((start - MUHARRAM_1447) / SYNODIC_MONTH), 12) + 1, leap: false };
    }),
  );
}

const THAI_YEARS_WITH_EXTRA_MONTH = [2012, 2015, 2018, 2021, 2023, 2026];
const THAI_YEARS_WITH_EXTRA_DAY = [2016, 2020, 2025];

/** The Thai lunar calendar: months of 29 and 30 days in turn, a second month 8 or a longer month 7 in leap years. */
export const thaiMonths = cached(() => {
  const months = [];
  let start = dayOf(2011, 11, 26);
  const add = (number, length, leap) => {
    months.push({ start, length, number, leap });
    start += length;
  };
  for (const year of RULE_YEARS) {
    for (const number of range(1, 12)) {
      const isLong = number % 2 === 0 || (number === 7 && THAI_YEARS_WITH_EXTRA_DAY.includes(year));
      add(number, isLong ? 30 : 29, false);
      if (number === 8 && THAI_YEARS_WITH_EXTRA_MONTH.includes(year)) add(8, 30, true);
    }
  }
  return months;
});

/** The months in which Thai feasts are kept: in a year with an extra month, those up to month 8 come one later. */
export const thaiFeastMonths = cached(() =>
  thaiMonths().flatMap((month, i, months) => {
    const isLate = month.number >= 3 && month.number <= 8 && THAI_YEARS_WITH_EXTRA_MONTH.includes(yearOf(month.start));
    return month.leap ? [] : [{ ...month, start: months[isLate ? i + 1 : i].start }];
  }),
);

const JAVANESE_LONG_YEARS = [1, 4, 7]; // Ehe, Dal and Jimakir, of the eight years of a windu

/** Javanese months in the present era, which began with 1 Sura 1867 on 24 March 1936. */
export const javaneseMonths = cached(() => {
  const months = [];
  for (let start = dayOf(1936, 3, 24), year = 0; yearOf(start) <= RULE_YEARS.at(-1); year++) {
    for (const number of range(1, 12)) {
      const length = number % 2 === 1 || (number === 12 && JAVANESE_LONG_YEARS.includes(year % 8)) ? 30 : 29;
      months.push({ start, length, number, leap: false });
      start += length;
    }
  }
  return months;
});

/** 0 Legi to 4 Kliwon. */
export const marketDay = (day) => modulo(day - dayOf(2025, 6, 28), 5);

/** 0 Sinta to 29 Watugunung; a wuku starts on Sunday. */
export const wuku = (day) => Math.floor(modulo(day - dayOf(2025, 2, 9), 210) / 7);

export function westernEaster(year) {
  const century = Math.floor(year / 100);
  const golden = year % 19;
  const epact = (century - Math.floor(century / 4) - Math.floor((8 * century + 13) / 25) + 19 * golden + 15) % 30;
  const early = epact === 29 || (epact === 28 && golden > 10);
  return sundayAfter(dayOf(year, 3, 21) + epact - (early ? 1 : 0));
}

/** The Julian calendar runs 13 days behind until 2100. */
export const orthodoxEaster = (year) => sundayAfter(dayOf(year, 3, 21) + 13 + ((19 * (year % 19) + 15) % 30));

const sundayAfter = (day) => day + 7 - weekday(day);
