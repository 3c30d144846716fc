# Builds the benchmark scene (tweened movers, followers chasing them, a body circling through a ring of triggers),
# times warmup + frames idle frames and prints the same RESULT line as the engine's build of the scene.
extends SceneTree

const Circle = preload("res://Circle.gd")
const GROUP_SIZE := 100

class Counters:
	var enters := 0
	var exits := 0
	var restarts := 0
	var steps := 0

var n := 1000
var m := -1
var k := 60
var frames := 2000
var warmup := 200
var counters := Counters.new()
var frame := 0
var last_usec := 0
var micros := []
var one_step_each := true

func _init():
	var args := OS.get_cmdline_args()
	for i in range(args.size() - 1):
		match args[i]:
			"--n": n = int(args[i + 1])
			"--m": m = int(args[i + 1])
			"--k": k = int(args[i + 1])
			"--frames": frames = int(args[i + 1])
			"--warmup": warmup = int(args[i + 1])
			"--seed": seed(int(args[i + 1]))
	if m < 0:
		m = max(1, n / 2)
	var movers := build_movers()
	build_followers(movers)
	build_ring()

func build_movers() -> Array:
	var parent := Spatial.new()
	parent.rotation_degrees = Vector3(0, 30, 0)
	parent.scale = Vector3(2, 2, 2)
	root.add_child(parent)
	var mover_script = load("res://Mover.gd")
	var movers := []
	for i in range(m):
		var mover: Spatial = mover_script.new()
		mover.counters = counters
		mover.translation = Circle.random_point()
		parent.add_child(mover)
		movers.append(mover)
	return movers

func build_followers(movers: Array):
	var follower_script = load("res://Follower.gd")
	var group: Spatial
	for i in range(n):
		if i % GROUP_SIZE == 0:
			group = Spatial.new()
			group.rotation_degrees = Vector3(0, (i / GROUP_SIZE) * 13.0, 0)
			root.add_child(group)
		var follower: Spatial = follower_script.new()
		follower.target = movers[i % m]
		follower.copies = i % 2 == 0
		group.add_child(follower)

func build_ring():
	var body: KinematicBody = load("res://Ring.gd").new()
	body.counters = counters
	body.translation = Circle.at(0)
	body.add_child(sphere(0.5))
	root.add_child(body)
	for i in range(k):
		var trigger := Area.new()
		trigger.translation = Circle.at(Circle.LAP_SECONDS * i / k)
		trigger.add_child(sphere(1.0))
		trigger.connect("body_entered", body, "entered")
		trigger.connect("body_exited", body, "exited")
		root.add_child(trigger)

func sphere(radius: float) -> CollisionShape:
	var shape := CollisionShape.new()
	shape.shape = SphereShape.new()
	shape.shape.radius = radius
	return shape

# Called once per frame after the frame's physics steps and processing: the interval between two calls is a
# whole frame of the engine.
func _idle(_delta):
	var now := OS.get_ticks_usec()
	if frame > warmup:
		micros.append(float(now - last_usec))
		one_step_each = one_step_each and counters.steps == 1
	counters.steps = 0
	last_usec = now
	frame += 1
	if frame > warmup + frames:
		report()
		quit()
	return false

func report():
	micros.sort()
	var median: float = micros[int(0.5 * (micros.size() - 1))]
	var p95: float = micros[int(0.95 * (micros.size() - 1))]
	print("RESULT n=%d m=%d k=%d frames=%d frame_us_median=%.1f frame_us_p95=%.1f us_per_entity=%.4f enters=%d exits=%d restarts=%d peak_rss_kb=%d" % [
		n, m, k, frames, median, p95, median / (n + m + k), counters.enters, counters.exits, counters.restarts,
		OS.get_static_memory_peak_usage() / 1024])
	if not one_step_each:
		printerr("a frame did not run exactly one physics step")
