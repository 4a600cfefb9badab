// Moon phases, the sun's longitude and the young crescent, as dates in a time zone.
import { createRequire } from 'node:module';
import { MS_PER_DAY, RULE_YEARS, cached, dayOf, fromIso, modulo } from './days.js';

// The package's ES module is not marked as one, which older versions of Node refuse.
const Astronomy = createRequire(import.meta.url)('astronomy-engine');

const midnightUtc = (day) => new Date(day * MS_PER_DAY);
const formatter = cached(
  (timeZone) => new Intl.DateTimeFormat('en-US', { timeZone, year: 'numeric', month: '2-digit', day: '2-digit' }),
);

export function localDay(instant, timeZone) {
  const { year, month, day } = Object.fromEntries(
    formatter(timeZone)
      .formatToParts(instant)
      .map((p) => [p.type, p.value]),
  );
  return fromIso(`${year}-${month}-${day}`);
}

// The library times the quarters by the sun's geometric place, almanacs by its apparent one.
const ABERRATION_MS = 40_000;

/** Every quarter of the moon around the rule years; `quarter` is 0 (new) to 3 (last quarter). */
export const moonQuarters = cached(() => {
  const quarters = [];
  let next = Astronomy.SearchMoonQuarter(midnightUtc(dayOf(RULE_YEARS[0] - 1, 10, 1)));
  while (next.time.date < midnightUtc(dayOf(RULE_YEARS.at(-1) + 2, 2, 1))) {
    quarters.push({ quarter: next.quarter, instant: new Date(next.time.date - ABERRATION_MS) });
    next = Astronomy.NextMoonQuarter(next);
  }
  return quarters;
});

export const newMoons = () =>
  moonQuarters()
    .filter((q) => q.quarter === 0)
    .map((q) => q.instant);

const sunInstant = cached((year, longitude) => {
  const roughly = dayOf(year, 1, 1) + (modulo(longitude - 280, 360) * 365) / 360;
  return Astronomy.SearchSunLongitude(longitude, midnightUtc(roughly - 10), 20).date;
});

/** The day of the year on which the sun reaches an ecliptic longitude, in degrees. */
export const sunDay = (year, longitude, timeZone) => localDay(sunInstant(year, longitude), timeZone);

/** The moon at sunset of a day in South-East Asia: altitude and elongation in degrees, age in hours. */
export function crescentAtSunset(day, [latitude, longitude], newMoon) {
  const observer = new Astronomy.Observer(latitude, longitude, 0);
  const sunset = Astronomy.SearchRiseSet('Sun', observer, -1, midnightUtc(day), 1);
  const { ra, dec } = Astronomy.Equator('Moon', sunset, observer, true, true);
  return {
    altitude: Astronomy.Horizon(sunset, observer, ra, dec, 'normal').altitude,
    elongation: Astronomy.AngleFromSun('Moon', sunset),
    age: (sunset.date - newMoon) / 3_600_000,
  };
}
